/*
 * Paints the specks of particle systems as sprites through the UI painter. Waking collects the
 * systems and marks them as belonging to a canvas; painting then walks that list, so a system
 * added later is not drawn here.
 */
#include "platform/ui/CanvasParticles.h"

#include "platform/render/ParticleShapes.h"
#include "platform/ui/UiPainter.h"

namespace engine {
namespace {

constexpr float kShapePixels = 96;

Sprite RegisterShape(ParticleStyle::Shape shape) {
    return RegisterSprite("particle:" + std::to_string(static_cast<int>(shape)), [shape](int pixels) {
        SpritePixels picture{pixels, pixels, {}, true};
        for (const uint8_t coverage : ShapeCoverage(shape, pixels))
            picture.rgba.insert(picture.rgba.end(), 4, coverage);
        return picture;
    });
}

// Registers a shape on its first use and keeps the sprite for all canvases.
const Sprite& SpriteOf(ParticleStyle::Shape shape) {
    static std::array<Sprite, kParticleShapeCount> sprites;
    Sprite& sprite = sprites[static_cast<size_t>(shape)];
    if (!sprite) sprite = RegisterShape(shape);
    return sprite;
}

}  // namespace

void CanvasParticles::Awake() {
    GetObject().GetOrAdd<UiRect>();
    for (Particles* system : GetObject().GetAllInChildren<Particles>(true)) {
        system->isInCanvas = true;
        systems.emplace_back(system);
    }
}

// Sets the painter's state as it goes: blending for each system, placement for each speck.
void CanvasParticles::Paint(UiPainter& painter, const Rect&) const {
    // One picture serves specks of every size, however they grow and shrink.
    painter.restingScale = kShapePixels / 2;
    for (const Ref<Particles>& system : systems) {
        // A reference may have become empty since waking.
        if (!system) continue;
        painter.additive = system->style.additive;
        for (const Particles::Speck& speck : system->Specks()) {
            const auto [center, right, up] = speck.QuadIn(kNoRotation);
            painter.placement = {center, right, up};
            // The square is 2 units across and the speck's own axes give it size and direction.
            // With 48 pixels to a unit, it matches the 96 of the picture.
            painter.DrawSprite(SpriteOf(system->style.shape), {{-1, -1}, {1, 1}}, speck.color * color);
        }
    }
}

}  // namespace engine

#include "platform/render/ui/Atlas.h"

#include <array>

#include "platform/render/ui/Font.h"
#include "platform/render/ui/Pixels.h"
#include "platform/render/ui/SpriteSource.h"

namespace engine {
namespace {

constexpr std::array kSizeSteps{32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024};
constexpr int kShelfStep = 16;
constexpr int kLargestPicturesAcross = 4;

int SizeStep(float pixels) {
    const auto step = std::ranges::find_if(kSizeSteps, [&](int size) { return size + 1 >= pixels; });
    return step == kSizeSteps.end() ? kSizeSteps.back() : *step;
}

}  // namespace

const Atlas::Entry* Atlas::Letter(char32_t character) {
    const auto [known, isNew] = letters.try_emplace(character);
    if (isNew) {
        const font::LetterField field = font::MakeField(character);
        known->second = Add(field.pixels, field.area);
    }
    return known->second ? &*known->second : nullptr;
}

const Atlas::Entry* Atlas::Picture(const Sprite& sprite, float pixels, bool grey) {
    const int step = std::min(SizeStep(pixels), side / kLargestPicturesAcross);
    const auto [known, isNew] = pictures.try_emplace({sprite.Key(), SpriteRevision(sprite), step, grey});
    if (isNew) {
        SpritePixels picture = PaintSprite(sprite, step);
        if (grey) Desaturate(picture);
        known->second = Add(picture, {{0, 0}, Vec2(picture.width, picture.height)});
    }
    return known->second ? &*known->second : nullptr;
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height != height || shelf.used + size.x > side) continue;
        return glm::ivec2(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > side) {
        full = true;
        return std::nullopt;
    }
    shelves.push_back({top, height, size.x});
    return glm::ivec2(0, top);
}

std::optional<Atlas::Entry> Atlas::Add(const SpritePixels& pixels, const Rect& area) {
    if (pixels.rgba.empty()) return std::nullopt;
    SpritePixels framed = Framed(pixels);
    const auto corner = Reserve({framed.width, framed.height});
    if (!corner) return std::nullopt;
    uploads.push_back({*corner, std::move(framed)});

    // Rows are stored top first, so the picture's lower edge has the larger v.
    const Vec2 topLeft = Vec2(*corner + 1) / static_cast<float>(side);
    const Vec2 extent = Vec2(pixels.width, pixels.height) / static_cast<float>(side);
    return Entry{{{topLeft.x, topLeft.y + extent.y}, {topLeft.x + extent.x, topLeft.y}}, area};
}

}  // namespace engine

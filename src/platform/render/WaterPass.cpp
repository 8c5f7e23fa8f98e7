/*
 * Draws the sea as a flat sheet with holes under the islands, coloured by a ripple picture and a
 * map of distances to the shore. The ripples are painted on another thread from construction on,
 * and the first draw waits for them and uploads them. A draw whose shores differ from the
 * remembered ones bakes the distance map again, and the surface is then laid from those same
 * distances. Later draws reuse all three until the shores change.
 */
#include "platform/render/WaterPass.h"

#include <random>

#include "platform/render/Camera.h"
#include "platform/render/Water.h"

namespace engine {
namespace {

constexpr float kShoreTexel = 0.5f;
constexpr float kShallowsWidth = 12;
constexpr int kStripTexels = 5;
constexpr float kStripWidth = kStripTexels * kShoreTexel;
constexpr float kStripOverlap = 0.05f;  // so that rounding opens no crack
constexpr float kEndless = 1e6f;        // the shader brings it in to the camera's reach
constexpr int kRippleSize = 256;
constexpr int kRippleCells = 8;
constexpr double kWavePeriod = 600;  // seconds after which every motion in the shader repeats

// One tile. Red and green are two smooth swells; blue is the net of light that ripples cast.
std::vector<std::uint8_t> RipplePixels() {
    std::mt19937 random(7);
    const auto unit = [&] { return static_cast<float>(random() % 1000) / 1000; };
    std::array<std::array<Vec2, kRippleCells>, kRippleCells> seeds;
    for (auto& row : seeds) std::ranges::generate(row, [&] { return Vec2{unit(), unit()} * 0.8f + 0.1f; });

    // Whole-number frequencies make the swell meet itself at the tile's edges. The four weights
    // add up to 3.3, so dividing by that keeps it within -1 and 1.
    const auto swell = [](Vec2 at) {
        const Vec2 a = at * kTau;
        return (std::sin(2 * a.x + a.y + 1) + std::sin(3 * a.y - a.x) + 0.7f * std::sin(5 * a.x - 3 * a.y + 2) +
                0.6f * std::sin(4 * a.x + 6 * a.y + 4)) /
               3.3f;
    };
    const auto net = [&](Vec2 at) {
        float nearest = 9, second = 9;
        for (int i = 0; i < 9; ++i) {
            const glm::ivec2 cell = glm::ivec2(glm::floor(at)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
            // Seeds wrap round so that the net tiles as well; adding the cell count first keeps
            // the remainder from going negative, as -1 becomes 7.
            const glm::ivec2 wrapped = (cell + kRippleCells) % kRippleCells;
            const float distance = glm::distance(at, Vec2(cell) + seeds[wrapped.y][wrapped.x]);
            // The second goes first because it needs the old nearest: with 0.3 and 0.6 so far, a
            // distance of 0.2 makes the second 0.3 and then the nearest 0.2.
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
        return 1 - second + nearest;
    };

    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < kRippleSize * kRippleSize; ++i) {
        const Vec2 at = Vec2(i % kRippleSize, i / kRippleSize) / static_cast<float>(kRippleSize);
        const Vec2 swells(swell(at), swell({at.y + 0.3f, -at.x}));
        const Vec2 bent =
            at * static_cast<float>(kRippleCells) + 0.14f * Vec2(swell(2.0f * at), swell(2.0f * at + 0.4f));
        for (const float value : {swells.x / 2 + 0.5f, swells.y / 2 + 0.5f, net(bent), 1.0f}) {
            pixels.push_back(static_cast<std::uint8_t>(Clamp01(value) * 255));
        }
    }
    return pixels;
}

Vec3 Tinted(Color color, const Water& water) {
    // The turn is about the grey axis, so greys keep their colour whatever the hue.
    const Vec3 turned = AngleAxis(water.hue, glm::normalize(Vec3(1))) * Vec3(color.r, color.g, color.b);
    return turned * Lerp(0.55f, 1.0f, water.transparency / Water::kUsualTransparency);
}

}  // namespace

WaterPass::WaterPass() : ripplePixels(std::async(std::launch::async, RipplePixels)) {
    layout.Attach(surface, sizeof(Vec2), {{0, 2, gl::Attribute::Type::Float, 0}});
}

void WaterPass::BakeShores() {
    Bounds land{Vec3(0), Vec3(0)};
    for (const Outline& shore : shores) {
        for (const Vec2 point : shore) land.Add(Vec3(point, 0));
    }
    // A margin of 13 against a reach of 12 leaves at least one texel free on each side, so the
    // loops below need no bounds check. As the land starts from the origin, having no shores still
    // gives a map of 52 by 52.
    constexpr float kMargin = kShallowsWidth + 2 * kShoreTexel;
    mapCorner = Vec2(land.min) - kMargin;
    const glm::ivec2 size((Vec2(land.Size()) + 2 * kMargin) / kShoreTexel);

    std::vector<float> distances(static_cast<std::size_t>(size.x) * size.y, kShallowsWidth);
    for (const Outline& shore : shores) {
        for (std::size_t i = 0; i < shore.size(); ++i) {
            const Vec2 a = shore[i], b = shore[(i + 1) % shore.size()];
            const glm::ivec2 from((glm::min(a, b) - kShallowsWidth - mapCorner) / kShoreTexel);
            const glm::ivec2 to((glm::max(a, b) + kShallowsWidth - mapCorner) / kShoreTexel);
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    float& nearest = distances[y * size.x + x];
                    nearest = std::min(nearest,
                                       outline::DistanceToSegment(a, b, mapCorner + (Vec2(x, y) + 0.5f) * kShoreTexel));
                }
            }
        }
    }

    shoreMap = gl::Texture(size, gl::Texture::Format::RedFloat, distances.data());
    LaySurface(distances);
}

// Strips from west to east, each broken where it would pass under an island.
void WaterPass::LaySurface(const std::vector<float>& shoreDistances) {
    std::vector<Vec2> corners;
    const auto lay = [&](Vec2 from, Vec2 to) {
        to.y += kStripOverlap;
        corners.insert(corners.end(), {from, {from.x, to.y}, to, from, to, {to.x, from.y}});
    };

    const glm::ivec2 size = shoreMap.Size();
    float laidUpTo = -kEndless;
    for (int y = kStripTexels / 2; y < size.y; y += kStripTexels) {
        const float middle = mapCorner.y + (static_cast<float>(y) + 0.5f) * kShoreTexel;
        const float near = middle - kStripWidth / 2, far = middle + kStripWidth / 2;
        const auto eastAt = [&](int x) { return mapCorner.x + (static_cast<float>(x) + 0.5f) * kShoreTexel; };
        const auto isClearOfShores = [&](int x) { return x < size.x && shoreDistances[y * size.x + x] > kStripWidth; };

        float west = -kEndless;
        for (int x = 0; x < size.x; ++x) {
            if (!isClearOfShores(x)) continue;
            // Neighbouring texels that are this far from a shore cannot have one between them, so
            // testing the first tells whether the whole run is inland.
            const Vec2 start(eastAt(x), middle);
            while (isClearOfShores(x + 1)) ++x;
            if (std::ranges::none_of(shores, [&](const Outline& shore) { return outline::Contains(shore, start); }))
                continue;
            // Water is laid up to where the inland run starts, and goes on from where it ends. A
            // run from x = 10 to 20 leaves a hole just there.
            lay({std::exchange(west, eastAt(x)), near}, {start.x, far});
        }
        // An unbroken strip is not laid by itself: the next broken one, or the last sheet, covers
        // it together with its neighbours in one rectangle.
        if (west == -kEndless) continue;

        lay({west, near}, {kEndless, far});
        if (near - laidUpTo > kStripOverlap) lay({-kEndless, laidUpTo}, {kEndless, near});
        laidUpTo = far;
    }
    lay({-kEndless, laidUpTo}, Vec2(kEndless));
    surface.Upload(corners);
    surfaceCorners = static_cast<int>(corners.size());
}

void WaterPass::Draw(const Water& water, const Camera& camera, const Sunlight& sunlight) {
    if (!ripples) {
        // A future can be read once, which the check above ensures. The pixels live until the end
        // of this statement, long enough for the upload.
        ripples = gl::Texture(glm::ivec2(kRippleSize), gl::Texture::Format::Rgba, ripplePixels.get().data());
        ripples.Repeat();
    }
    if (!shoreMap || shores != water.shores) {
        shores = water.shores;
        BakeShores();
    }
    const Vec3 eye = camera.GetObject().Position();
    program.Use();
    sunlight.Light(program);
    // Unit 1 is taken by the shadow map that Light has bound.
    ripples.Bind(2);
    shoreMap.Bind(0);
    program.Set("ripples", 2);
    program.Set("shoreMap", 0);
    program.Set("shoreArea", Vec4(mapCorner, Vec2(shoreMap.Size()) * kShoreTexel));
    program.Set("shallowsWidth", kShallowsWidth);
    program.Set("viewProjection", camera.ViewProjection());
    program.Set("expanse", Vec4(eye.x, water.GetObject().Position().y, eye.z, camera.farPlane));
    // The remainder is taken before narrowing to float, so long sessions lose no precision: 750
    // seconds gives 0.25.
    program.Set("cycle", static_cast<float>(std::fmod(Time::Now(), kWavePeriod) / kWavePeriod));
    program.Set("deep", Tinted(water.deep, water));
    program.Set("shallow", Tinted(water.shallow, water));
    layout.Bind();
    gl::DrawTriangles(0, surfaceCorners);
}

}  // namespace engine

/*
 * Turns boxes, sprites and letters into triangles of a batch. Each draw call works out its shape
 * in the graphic's own units and hands quads to Add, which cuts them, places them on the screen
 * and appends them. Vertices are shaded after the cutting, from their position, so colours and
 * texture coordinates stay right at the new corners. The current placement, clip, cuts, alpha and
 * colour modes are shared state that must be set before a draw call.
 */
#include "platform/ui/UiPainter.h"

#include "platform/render/ui/Atlas.h"
#include "platform/render/ui/Font.h"
#include "platform/render/ui/Pixels.h"

namespace engine {
namespace {

constexpr float kPlainAreaPixels = 16000;
constexpr float kNoBorder = -1e5f;

// Goes round from the lower left corner. DrawBox joins the corners of two rectangles by index, so
// the order must stay the same for both.
std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

// A quad, less what up to six straight cuts have taken off it.
class Polygon {
public:
    explicit Polygon(const std::array<Vec2, 4>& quad) { std::ranges::copy(quad, points.begin()); }

    std::span<const Vec2> Points() const { return std::span(points).first(count); }

    // Keeps the part where `depth`, a linear function, is not negative.
    void Keep(const auto& depth) {
        // A copy, because the points are overwritten while the old ones are still being read. A
        // cut adds at most one corner to a convex shape, so six cuts on a quad leave at most ten,
        // within the room for twelve.
        const Polygon whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count && count + 2 <= points.size(); ++i) {
            const Vec2 from = whole.points[i];
            const Vec2 to = whole.points[(i + 1) % whole.count];
            const float fromDepth = depth(from);
            const float toDepth = depth(to);
            if (fromDepth >= 0) points[count++] = from;
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // Depths of 3 and -1 put the new corner 3/4 of the way along. The signs differ
                // here, so the divisor is not zero.
                points[count++] = from + (to - from) * (fromDepth / (fromDepth - toDepth));
            }
        }
    }

private:
    std::array<Vec2, 12> points{};
    size_t count = 4;
};

}  // namespace

// `shade` gives the vertex for a point in the graphic's units.
template <class Shade>
void UiPainter::Add(const Quad& quad, UiBatch::Shading shading, const Shade& shade) {
    Polygon polygon(quad);
    for (const Cut& cut : cuts) polygon.Keep([&](Vec2 point) { return glm::dot(point - cut.point, cut.inward); });
    // The clip is in screen units and the cuts above in the graphic's, hence the Apply in each
    // depth. A quad wholly inside the clip skips these four cuts.
    if (!std::ranges::all_of(quad, [&](Vec2 corner) { return clip.Contains(placement.Apply(corner)); })) {
        for (const int axis : {0, 1}) {
            polygon.Keep([&](Vec2 point) { return placement.Apply(point)[axis] - clip.min[axis]; });
            polygon.Keep([&](Vec2 point) { return clip.max[axis] - placement.Apply(point)[axis]; });
        }
    }
    const std::span<const Vec2> points = polygon.Points();
    if (points.size() < 3) return;

    // A run is extended while the shading stays the same; a change starts a new one, which keeps
    // the order of drawing.
    if (batch.runs.empty() || batch.runs.back().shading != shading) {
        batch.runs.push_back({shading, batch.indices.size(), 0});
    }
    const auto first = static_cast<uint32_t>(batch.vertices.size());
    for (const Vec2 point : points) batch.vertices.emplace_back(shade(point)).position = placement.Apply(point);
    // A fan around the first point: five points give three triangles, so nine indices.
    for (uint32_t i = 2; i < points.size(); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    batch.runs.back().indexCount += 3 * (points.size() - 2);
}

void UiPainter::DrawBox(const Box& box) {
    const bool isClear = box.top.a <= 0 && box.bottom.a <= 0 && (box.border <= 0 || box.borderColor.a <= 0);
    if (isClear || box.area.IsEmpty() || !Shows(box.area.Grown(box.blur))) return;
    const float scale = placement.Scale();
    const Vec2 half = box.area.Size() / 2.0f;
    // A blur rounds the corners at least as much as itself, and no radius passes half the shorter
    // side: 30 on a box of 100 by 40 becomes 20.
    const float radius = std::clamp(std::max(box.radius, box.blur), 0.0f, std::min(half.x, half.y));
    // The soft edge is at least 0.65 screen pixels, turned into the graphic's units: 0.325 at
    // scale 2.
    const float feather = std::max(box.blur, 0.65f / scale);

    UiVertex common;
    common.box = {(half - radius) * scale, radius * scale, box.border > 0 ? box.border * scale : kNoBorder};
    common.coverage = {0, -0.5f / (feather * scale), 0.5f, 0};
    common.borderColor = Pack(box.borderColor);
    const auto shade = [&](Vec2 point) {
        // Clamped because the drawn quad reaches past the box by the feather.
        const float height = std::clamp((point.y - box.area.min.y) / (2 * half.y), 0.0f, 1.0f);
        UiVertex vertex = common;
        vertex.fromCenter = (point - box.area.Center()) * scale;
        vertex.color = Pack(box.bottom.Mixed(box.top, height));
        return vertex;
    };

    // A square box that fills the screen has no edge to smooth.
    const Rect bounds = placement.Bounds(box.area).Grown(0.5f);
    const bool upright = placement.xAxis.y == 0 && placement.yAxis.x == 0;
    // Upright, so that the bounds are the box itself and not merely a rectangle around it.
    if (upright && radius == 0 && box.border <= 0 && bounds.Contains(clip.min) && bounds.Contains(clip.max)) {
        return Add(Corners(box.area), UiBatch::Shading::Plain, shade);
    }

    const Quad outer = Corners(box.area.Grown(feather));
    // What lies under `covered` is left out, but at full alpha alone, since a fading box would let
    // the gap show through.
    const bool skipCore = box.covered && alpha >= 1 && !box.covered->Intersection(box.area).IsEmpty();
    const Rect core = skipCore ? box.covered->Intersection(box.area)
                               : box.area.Grown(-(radius * kCornerInset + box.border + feather));
    // The core is clear of corners, border and soft edge, so it can take the plain shading. That
    // is done from 16000 pixels up: a core of 100 by 100 stays in one quad, one of 200 by 100 is
    // split off.
    if (!skipCore && (core.IsEmpty() || core.Size().x * core.Size().y * scale * scale < kPlainAreaPixels)) {
        return Add(outer, UiBatch::Shading::Full, shade);
    }

    const Quad inner = Corners(core);
    // Four quads form a frame between the outer and inner corners, the last one closing back to
    // the first corner.
    for (size_t side = 0; side < 4; ++side) {
        const size_t next = (side + 1) % 4;
        Add({outer[side], outer[next], inner[next], inner[side]}, UiBatch::Shading::Full, shade);
    }
    if (!skipCore && (box.top.a > 0 || box.bottom.a > 0)) Add(inner, UiBatch::Shading::Plain, shade);
}

void UiPainter::DrawSprite(const Sprite& sprite, const Rect& area, Color tint) {
    if (area.IsEmpty() || !Shows(area)) return;
    const Atlas::Entry* picture = atlas.Picture(sprite, SpritePixelsFor(area), grey);
    if (picture) AddTextured(area, area, picture->uv, tint, {0, 0, 1, 1});
}

Rect UiPainter::FitSprite(const Sprite& sprite, const Rect& area) {
    if (area.IsEmpty() || !Shows(area)) return area;
    // Any size tells the proportions; that of the area's shorter side is the one that a square sprite goes on to use.
    const Atlas::Entry* picture =
        atlas.Picture(sprite, SpritePixelsFor({{0, 0}, Vec2(std::min(area.Size().x, area.Size().y))}), grey);
    if (!picture) return area;
    // The smaller ratio wins: a picture of 20 by 20 in an area of 100 by 50 has ratios 5 and 2.5,
    // and becomes 50 by 50 about the centre.
    const Vec2 room = area.Size() / picture->area.Size();
    const Vec2 half = picture->area.Size() * std::min(room.x, room.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void UiPainter::DrawLetter(char32_t character, Vec2 pen, float size, Color color, float grow) {
    const Atlas::Entry* letter = size > 0 ? atlas.Letter(character) : nullptr;
    if (!letter) return;
    const Rect whole{pen + letter->area.min * size, pen + letter->area.max * size};
    const float scale = placement.Scale();
    const float reach = font::kFieldReach * size;
    // Held to half the reach, so that at least the other half is left for `grow`.
    const float feather = std::min(0.65f / scale, reach / 2);
    grow = std::min(grow, reach - feather);

    const float slope = reach / feather;
    // Draws just as far as the ink and its soft edge go: with reach 2, feather 0.5 and no growth,
    // the quad shrinks by 1.5 on each side. At the largest growth it is the whole picture.
    const Rect inked = whole.Grown(grow + feather - reach);
    if (Shows(inked))
        AddTextured(inked, whole, letter->uv, color, {slope, 0, 0.5f + (grow - reach) / (2 * feather), 0});
}

void UiPainter::AddTextured(const Rect& drawn, const Rect& whole, const Rect& uv, Color color, glm::vec4 coverage) {
    UiVertex common;
    common.box.w = kNoBorder;
    common.coverage = coverage;
    common.color = Pack(color);
    Add(Corners(drawn), UiBatch::Shading::Full, [&](Vec2 point) {
        UiVertex vertex = common;
        // Measured against `whole`, not the rectangle drawn, so trimming a letter does not stretch
        // it.
        vertex.uv = uv.min + uv.Size() * (point - whole.min) / whole.Size();
        return vertex;
    });
}

bool UiPainter::Shows(const Rect& area) const {
    return !placement.IsFlat() && !placement.Bounds(area).Intersection(clip).IsEmpty();
}

float UiPainter::SpritePixelsFor(const Rect& area) const {
    // Taking the larger scale keeps a graphic that is shown small for now at its resting size: 40
    // by 20 at scale 0.5, resting at 2, asks for 80 pixels.
    return std::max(area.Size().x, area.Size().y) * std::max(placement.Scale(), restingScale);
}

uint32_t UiPainter::Pack(Color color) const {
    const float opacity = std::clamp(color.a * alpha, 0.0f, 1.0f);
    const Vec3 rgb = grey ? Vec3(Greyness(color.r, color.g, color.b)) : Vec3(color.r, color.g, color.b);
    // The colour is multiplied by its opacity before packing. Additive drawing halves the alpha
    // but not the colour: opacity 0.8 is stored as 0.4.
    return glm::packUnorm4x8({rgb * opacity, additive ? opacity / 2 : opacity});
}

}  // namespace engine

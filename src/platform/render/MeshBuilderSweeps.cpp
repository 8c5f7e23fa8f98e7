/*
 * Carries a section or a flat strip along a line of points. StationsAlong gives every point a
 * right and an up axis, stretched at bends; Sweep sets a ring there and skins the rings, while
 * Ribbon joins the sides directly. A line with fewer than two distinct points adds nothing.
 */
#include <algorithm>

#include "platform/render/MeshBuilderShape.h"

namespace engine {
namespace {

// The right and up of something that travels along a line.
struct Station {
    Vec3 position, right, up;
};

std::vector<Station> StationsAlong(MeshBuilder::Points line) {
    line.erase(std::unique(line.begin(), line.end(), SamePoint), line.end());
    if (line.size() < 2) return {};
    const std::size_t last = line.size() - 1;
    const bool loops = SamePoint(line.front(), line.back());
    const auto leg = [&](std::size_t i) { return glm::normalize(line[i + 1] - line[i]); };

    std::vector<Station> stations;
    for (std::size_t i = 0; i <= last; ++i) {
        // An open end uses its one leg twice. A loop wraps round, so that its first and last
        // sections meet.
        const Vec3 in = leg(i > 0 ? i - 1 : loops ? last - 1 : 0);
        const Vec3 out = leg(i < last ? i : loops ? 0 : last - 1);
        // In a hairpin the two directions cancel out, and their sum could not be normalized.
        const Vec3 forward = SamePoint(in, -out) ? in : glm::normalize(in + out);

        // Level where it can be; through a vertical stretch it keeps its side, and so comes out upside down.
        const Vec3 before = stations.empty() ? kRight : stations.back().right;
        Vec3 right = glm::cross(kUp, forward);
        // Within about 3 degrees of vertical the cross product is too short to trust, so the
        // previous right is made square to the new direction instead.
        if (glm::length(right) < 0.05f) right = before - forward * glm::dot(before, forward);
        // Without the flip the skin would twist by half a turn between two stations.
        if (!stations.empty() && glm::dot(right, before) < -0.5f * glm::length(right)) right = -right;
        right = SamePoint(right, Vec3(0)) ? kForward : glm::normalize(right);

        const Vec3 up = glm::cross(forward, right);
        const auto mitred = [&](Vec3 axis) {
            // Keeps the legs at full thickness through a bend: at a right angle the dot product is
            // 0.707, so the axis grows by 1.414. The floor of 0.25 limits this to 2 at sharp
            // bends.
            return axis / std::sqrt(std::max(0.25f, 1 - std::pow(glm::dot(axis, out), 2.0f)));
        };
        stations.push_back({line[i], mitred(right), mitred(up)});
    }
    return stations;
}

}  // namespace

MeshBuilder& MeshBuilder::Tube(const Points& line, float radius, const Paint& paint, int sides) {
    return Sweep(line, outline::Ellipse(Vec2(radius), sides), paint);
}

MeshBuilder& MeshBuilder::Sweep(const Points& line, const Outline& section, const Paint& paint) {
    Shape shape(*this, paint);
    const Outline edge = outline::Clockwise(section);
    std::vector<Points> rings;
    for (const auto& [position, right, up] : StationsAlong(line)) {
        Points& ring = rings.emplace_back();
        for (const Vec2 point : edge) ring.push_back(position + right * point.x + up * point.y);
    }
    if (rings.empty()) return *this;

    // The section is clockwise as seen from behind, so the skin runs from the far end back.
    std::ranges::reverse(rings);
    // Bands therefore count from the far end of the line.
    shape.Skin(rings);
    // The ends of a loop coincide, so caps would only lie inside it.
    if (SamePoint(line.front(), line.back())) return *this;
    shape.Cap(edge, rings.front(), true);
    return shape.Cap(edge, rings.back(), false, static_cast<int>(rings.size()) - 2);
}

MeshBuilder& MeshBuilder::Ribbon(const Points& line, float width, const Paint& paint) {
    Shape shape(*this, paint);
    shape.Measure(line);
    const std::vector<Station> stations = StationsAlong(line);
    for (int i = 0; i + 1 < std::ssize(stations); ++i) {
        const Station &from = stations[i], &to = stations[i + 1];
        const Vec3 fromSide = from.right * (width / 2), toSide = to.right * (width / 2);
        // Left side out, right side back: clockwise as seen from above.
        shape.Face({from.position - fromSide, to.position - toSide, to.position + toSide, from.position + fromSide}, 0,
                   i);
    }
    return *this;
}

}  // namespace engine

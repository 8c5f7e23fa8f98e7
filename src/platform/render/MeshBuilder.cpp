#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <random>

namespace engine {
namespace {

using Points = MeshBuilder::Points;

constexpr float kSamePoint = 1e-5f;
constexpr float kTopNormalY = 0.8f;

bool Same(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kSamePoint;
}

Points Level(const Outline& shape, float y) {
    Points ring;
    for (const Vec2 point : shape) ring.emplace_back(point.x, y, point.y);
    return ring;
}

Outline Rect(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {{half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}, {-half.x, half.y}};
}

Outline ChamferedRect(Vec2 size, float cut) {
    return outline::RoundedRect(size, cut, 1);
}

std::vector<Vec2> Arc(Vec2 center, float radius, float fromTurns, float toTurns, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = kTau * glm::mix(fromTurns, toTurns, static_cast<float>(i) / steps);
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

// The right and up of something that travels along a line.
struct Station {
    Vec3 position, right, up;
};

std::vector<Station> StationsAlong(Points line) {
    line.erase(std::unique(line.begin(), line.end(), Same), line.end());
    if (line.size() < 2) return {};
    const std::size_t last = line.size() - 1;
    const bool loops = Same(line.front(), line.back());
    const auto leg = [&](std::size_t i) { return glm::normalize(line[i + 1] - line[i]); };

    std::vector<Station> stations;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 in = leg(i > 0 ? i - 1 : loops ? last - 1 : 0);
        const Vec3 out = leg(i < last ? i : loops ? 0 : last - 1);
        const Vec3 forward = Same(in, -out) ? in : glm::normalize(in + out);

        // Level where it can be; through a vertical stretch it keeps its side, and so comes out upside down.
        const Vec3 before = stations.empty() ? kRight : stations.back().right;
        Vec3 right = glm::cross(kUp, forward);
        if (glm::length(right) < 0.05f) right = before - forward * glm::dot(before, forward);
        if (!stations.empty() && glm::dot(right, before) < -0.5f * glm::length(right)) right = -right;
        right = Same(right, Vec3(0)) ? kForward : glm::normalize(right);

        const Vec3 up = glm::cross(forward, right);
        const auto mitred = [&](Vec3 axis) {
            return axis / std::sqrt(std::max(0.25f, 1 - std::pow(glm::dot(axis, out), 2.0f)));
        };
        stations.push_back({line[i], mitred(right), mitred(up)});
    }
    return stations;
}

}  // namespace

Paint Stripes(Color a, Color b, int width) {
    return {Paint::Pattern::Stripes, a, b, width};
}

Paint Bands(Color a, Color b, int width) {
    return {Paint::Pattern::Bands, a, b, width};
}

Paint Checks(Color a, Color b, int width) {
    return {Paint::Pattern::Checks, a, b, width};
}

Paint Topped(Color sides, Color top) {
    return {Paint::Pattern::Topped, sides, top};
}

Paint Gradient(Color bottom, Color top) {
    return {Paint::Pattern::Gradient, bottom, top};
}

Paint Glow(Paint paint) {
    paint.glows = true;
    return paint;
}

// One shape in the making: it takes the pending placement, and turns faces into placed and painted triangles.
class MeshBuilder::Shape {
public:
    Shape(MeshBuilder& builder, const Paint& paint)
        : builder(builder), paint(paint), toMesh(builder.TakePlacement()), mirrored(glm::determinant(toMesh) < 0) {}

    // A gradient runs over the height of what is measured before the first face.
    Shape& Measure(const Points& points) {
        for (const Vec3 point : points) extent.Add(point);
        return *this;
    }

    MeshBuilder& Face(Points corners, int around = 0, int along = 0) {
        corners.erase(std::unique(corners.begin(), corners.end(), Same), corners.end());
        if (corners.size() > 1 && Same(corners.front(), corners.back())) corners.pop_back();
        Vec3 area(0);
        for (std::size_t i = 2; i < corners.size(); ++i) {
            area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        }
        if (glm::length(area) < kSamePoint * kSamePoint) return builder;

        const bool second = UsesSecondColor(glm::normalize(area), around, along);
        const Vec3 normal = glm::normalize(normalToMesh * area);
        if (mirrored) std::ranges::reverse(corners);
        const auto first = static_cast<std::uint32_t>(builder.vertices.size());
        for (const Vec3 corner : corners) {
            builder.vertices.emplace_back(Vec3(toMesh * Vec4(corner, 1)), normal, ColorAt(corner, second), paint.glows);
        }
        for (std::uint32_t i = 2; i < corners.size(); ++i) {
            builder.indices.insert(builder.indices.end(), {first, first + i - 1, first + i});
        }
        return builder;
    }

    MeshBuilder& Skin(const std::vector<Points>& rings) {
        for (const Points& ring : rings) Measure(ring);
        for (int along = 0; along + 1 < std::ssize(rings); ++along) {
            const Points &low = rings[along], &high = rings[along + 1];
            for (int i = 0; i < std::ssize(low); ++i) {
                const std::size_t next = (i + 1) % low.size();
                Face({low[i], low[next], high[next], high[i]}, i, along);
            }
        }
        return builder;
    }

    // Closes `ring`, whose points correspond to those of `clockwiseShape`.
    MeshBuilder& Cap(const Outline& clockwiseShape, const Points& ring, bool reversed, int along = 0) {
        if (IsConvex(clockwiseShape)) return Face(reversed ? Points(ring.rbegin(), ring.rend()) : ring, 0, along);
        for (const auto [a, b, c] : outline::Triangulate(clockwiseShape)) {
            Face({ring[a], ring[reversed ? c : b], ring[reversed ? b : c]}, 0, along);
        }
        return builder;
    }

    MeshBuilder& ConvexSolid(const std::vector<Points>& rings) {
        Skin(rings);
        Face({rings.front().rbegin(), rings.front().rend()});
        return Face(rings.back(), 0, static_cast<int>(rings.size()) - 2);
    }

    void Repaint(const Paint& next) {
        paint = next;
        extent = {};
    }

private:
    static bool IsConvex(const Outline& shape) {
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const Vec2 corner = shape[(i + 1) % shape.size()];
            const Vec2 in = corner - shape[i], out = shape[(i + 2) % shape.size()] - corner;
            if (in.y * out.x - in.x * out.y <= 0) return false;
        }
        return true;
    }

    bool UsesSecondColor(Vec3 normal, int around, int along) const {
        switch (paint.pattern) {
            case Paint::Pattern::Stripes: return around / paint.width % 2;
            case Paint::Pattern::Bands: return along / paint.width % 2;
            case Paint::Pattern::Checks: return (around / paint.width + along / paint.width) % 2;
            case Paint::Pattern::Topped: return normal.y > kTopNormalY;
            default: return false;
        }
    }

    PackedColor ColorAt(Vec3 point, bool second) const {
        if (paint.pattern != Paint::Pattern::Gradient || extent.max.y <= extent.min.y) {
            return Pack(second ? paint.second : paint.first);
        }
        return Pack(paint.first.Mixed(paint.second, (point.y - extent.min.y) / extent.Size().y));
    }

    MeshBuilder& builder;
    Paint paint;
    Bounds extent;
    const Mat4 toMesh;
    const glm::mat3 normalToMesh = glm::transpose(glm::inverse(glm::mat3(toMesh)));
    const bool mirrored;
};

MeshBuilder& MeshBuilder::At(Vec3 position) {
    placement = glm::translate(placement, position);
    return *this;
}

MeshBuilder& MeshBuilder::RotX(float degrees) {
    return Rotated(glm::angleAxis(glm::radians(degrees), kRight));
}

MeshBuilder& MeshBuilder::RotY(float degrees) {
    return Rotated(glm::angleAxis(glm::radians(degrees), kUp));
}

MeshBuilder& MeshBuilder::RotZ(float degrees) {
    return Rotated(glm::angleAxis(glm::radians(degrees), kForward));
}

MeshBuilder& MeshBuilder::Rotated(Quat rotation) {
    placement *= glm::mat4_cast(rotation);
    return *this;
}

MeshBuilder& MeshBuilder::Facing(Vec3 direction) {
    return RotY(glm::degrees(std::atan2(direction.x, direction.z)))
        .RotX(glm::degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z))));
}

MeshBuilder& MeshBuilder::Scaled(Vec3 factors) {
    placement = glm::scale(placement, factors);
    return *this;
}

MeshBuilder& MeshBuilder::Push() {
    groups.push_back(TakePlacement());
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    placement = Mat4(1);
    if (groups.size() > 1) groups.pop_back();
    return *this;
}

Mat4 MeshBuilder::TakePlacement() {
    return groups.back() * std::exchange(placement, Mat4(1));
}

MeshBuilder& MeshBuilder::Box(Vec3 size, const Paint& paint) {
    return TaperedBox(size, {size.x, size.z}, paint);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 size, float bevel, const Paint& paint) {
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const Outline waist = ChamferedRect({size.x, size.z}, bevel);
    const Outline lid = ChamferedRect(Vec2(size.x, size.z) - 2 * bevel, 0);
    return Shape(*this, paint)
        .ConvexSolid({Level(lid, 0), Level(waist, bevel), Level(waist, size.y - bevel), Level(lid, size.y)});
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 size, Vec2 topSize, const Paint& paint) {
    return Shape(*this, paint).ConvexSolid({Level(Rect({size.x, size.z}), 0), Level(Rect(topSize), size.y)});
}

MeshBuilder& MeshBuilder::Roof(Vec3 size, const Paint& paint) {
    return TaperedBox(size, {0, size.z}, paint);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const Paint& paint, int sides) {
    return Taper(radius, radius, height, paint, sides);
}

MeshBuilder& MeshBuilder::Taper(float bottomRadius, float topRadius, float height, const Paint& paint, int sides) {
    return Lathe({{bottomRadius, 0}, {topRadius, height}}, paint, sides);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, const Paint& paint, int sides) {
    return Taper(radius, 0, height, paint, sides);
}

MeshBuilder& MeshBuilder::Dome(float radius, const Paint& paint, int sides) {
    return Lathe(Arc({0, 0}, radius, 0, 0.25f, std::max(2, sides / 4)), paint, sides);
}

MeshBuilder& MeshBuilder::Sphere(float radius, const Paint& paint, int sides) {
    return Lathe(Arc({0, 0}, radius, -0.25f, 0.25f, (sides + 1) / 2), paint, sides);
}

MeshBuilder& MeshBuilder::Rock(float radius, const Paint& paint, int seed) {
    std::mt19937 random(seed);
    const auto uneven = [&](Vec3 direction) { return direction * radius * (0.85f + (random() % 100) * 0.003f); };
    // An icosahedron: two poles, and a zigzag of ten corners between them.
    Points belt;
    for (const Vec2 point : outline::Ellipse(Vec2(0.894f), 10)) {
        belt.push_back(uneven({point.x, belt.size() % 2 ? 0.447f : -0.447f, point.y}));
    }
    const Vec3 top = uneven(kUp), bottom = uneven(-kUp);

    Shape shape(*this, paint);
    shape.Measure({bottom, top});
    for (int i = 0; i < 10; i += 2) {
        const Vec3 low = belt[i], high = belt[i + 1], nextLow = belt[(i + 2) % 10], nextHigh = belt[(i + 3) % 10];
        shape.Face({bottom, nextLow, low}, i / 2, 0);
        shape.Face({low, nextLow, high}, i / 2, 1);
        shape.Face({high, nextLow, nextHigh}, i / 2, 1);
        shape.Face({high, nextHigh, top}, i / 2, 2);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, const Paint& paint, int sides, int tubeSides) {
    return Lathe(Arc({radius, 0}, tubeRadius, 0, 1, tubeSides), paint, sides);
}

MeshBuilder& MeshBuilder::Lathe(std::vector<Vec2> profile, const Paint& paint, int sides) {
    const bool open = glm::distance(profile.front(), profile.back()) > kSamePoint;
    // Caps are single faces, unless a pattern has to run on over them.
    const bool wedges = paint.pattern == Paint::Pattern::Stripes || paint.pattern == Paint::Pattern::Checks;
    if (open && wedges) profile.emplace_back(0, profile.back().y);

    const Outline circle = outline::Ellipse(Vec2(1), sides);
    std::vector<Points> rings;
    for (const Vec2 point : profile) {
        Points& ring = rings.emplace_back();
        for (const Vec2 heading : circle) ring.emplace_back(heading.x * point.x, point.y, heading.y * point.x);
    }
    return open ? Shape(*this, paint).ConvexSolid(rings) : Loft(rings, paint);
}

MeshBuilder& MeshBuilder::Extrude(const Outline& ground, float height, const Paint& paint) {
    const Outline edge = outline::Clockwise(ground);
    const Points bottom = Level(edge, std::min(0.0f, height)), top = Level(edge, std::max(0.0f, height));
    Shape shape(*this, paint);
    shape.Skin({bottom, top});
    shape.Cap(edge, bottom, true);
    return shape.Cap(edge, top, false);
}

MeshBuilder& MeshBuilder::Plate(const Outline& front, float thickness, const Paint& paint) {
    return Sweep({{0, 0, -thickness / 2}, {0, 0, thickness / 2}}, front, paint);
}

MeshBuilder& MeshBuilder::Mound(const Outline& ground, const std::vector<Tier>& tiers) {
    const Outline edge = outline::Clockwise(ground);
    Shape shape(*this, tiers.front().paint);
    Outline rim;
    Points below;
    for (const Tier& tier : tiers) {
        rim = outline::Grown(edge, tier.grow);
        const Points ring = Level(rim, tier.y);
        if (!below.empty()) shape.Skin({below, ring});
        shape.Repaint(tier.paint);
        below = ring;
    }
    return shape.Cap(rim, below, false);
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, const Paint& paint) {
    return Sweep({from, to}, Rect(Vec2(thickness)), paint);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, const Paint& paint, int sides) {
    return Tube({from, to}, radius, paint, sides);
}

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
    shape.Skin(rings);
    if (Same(line.front(), line.back())) return *this;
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
        shape.Face({from.position - fromSide, to.position - toSide, to.position + toSide, from.position + fromSide}, 0,
                   i);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Points>& rings, const Paint& paint) {
    return Shape(*this, paint).Skin(rings);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint) {
    return Quad(a, b, c, c, paint);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint) {
    const Points corners{a, b, c, d};
    return Shape(*this, paint).Measure(corners).Face(corners);
}

MeshBuilder& MeshBuilder::Sheet(Points corners, const Paint& paint) {
    Shape shape(*this, paint);
    shape.Measure(corners).Face(corners);
    std::ranges::reverse(corners);
    return shape.Face(corners);
}

MeshBuilder& MeshBuilder::Floor(const Outline& ground, const Paint& paint) {
    const Outline edge = outline::Clockwise(ground);
    return Shape(*this, paint).Cap(edge, Level(edge, 0), false);
}

MeshBuilder& MeshBuilder::Disc(float radius, const Paint& paint, int sides) {
    return Ring(0, radius, paint, sides);
}

MeshBuilder& MeshBuilder::Ring(float innerRadius, float outerRadius, const Paint& paint, int sides) {
    const auto circle = [sides](float radius) { return Level(outline::Ellipse(Vec2(radius), sides), 0); };
    return Loft({circle(outerRadius), circle(innerRadius)}, paint);
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, Color tint) {
    const Mesh::Instance placed{TakePlacement(), Pack(tint)};
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const std::vector<Vertex> added = mesh.PlacedVertices(placed);
    vertices.insert(vertices.end(), added.begin(), added.end());
    for (const std::uint32_t index : mesh.indices) indices.push_back(first + index);
    if (placed.Mirrors()) std::reverse(indices.end() - std::ssize(mesh.indices), indices.end());
    return *this;
}

MeshPtr MeshBuilder::Build() const {
    return std::make_shared<const Mesh>(vertices, indices);
}

}  // namespace engine

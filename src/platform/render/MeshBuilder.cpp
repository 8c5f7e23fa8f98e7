/*
 * Builds shapes out of a few general forms, such as profiles spun into rings, sections swept along
 * a line and outlines with walls and caps. A Shape takes the pending placement and appends placed,
 * painted triangles to the builder's two arrays. Placement calls gather in one matrix that the
 * next shape or group uses up, so they have to come before what they place. Build copies the
 * arrays, so a builder can go on growing afterwards.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "platform/render/MeshBuilderShape.h"

namespace engine {
namespace {

using Points = MeshBuilder::Points;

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

// Gives steps + 1 points, both ends included. A full turn thus ends where it began, by which Lathe
// knows a closed profile.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromTurns, float toTurns, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = kTau * glm::mix(fromTurns, toTurns, static_cast<float>(i) / steps);
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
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

MeshBuilder& MeshBuilder::At(Vec3 position) {
    // Multiplying on the right makes this step act in the frame of those before it: RotY(90).At(0,
    // 0, 1) moves along +x, but At(0, 0, 1).RotY(90) along +z.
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

// Turns about y, then tips about the turned x axis, so no roll comes in. The y is negated because
// a positive RotX tips +z downwards: (0, 1, 0) gives angles of 0 and -90, which point +z straight
// up. The length of the direction doesn't matter.
MeshBuilder& MeshBuilder::Facing(Vec3 direction) {
    return RotY(glm::degrees(std::atan2(direction.x, direction.z)))
        .RotX(glm::degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z))));
}

MeshBuilder& MeshBuilder::Scaled(Vec3 factors) {
    placement = glm::scale(placement, factors);
    return *this;
}

// The pending placement moves into the group's matrix, so it holds for everything up to the
// matching Pop, while the shapes inside start with a fresh one.
MeshBuilder& MeshBuilder::Push() {
    groups.push_back(TakePlacement());
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    placement = Mat4(1);
    // The identity at the bottom stays even after surplus Pops, since TakePlacement reads back()
    // unchecked.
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
    // A larger bevel would make the waists cross or turn the lid inside out. With size (2, 1, 2),
    // 0.8 becomes 0.5: both waists lie at y 0.5, and Face drops the collapsed sides between them.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const Outline waist = ChamferedRect({size.x, size.z}, bevel);
    // Not Rect, although the cut is 0: Skin pairs the points of neighbouring rings by index, so
    // they need equally many.
    const Outline lid = ChamferedRect(Vec2(size.x, size.z) - 2 * bevel, 0);
    return Shape(*this, paint)
        .ConvexSolid({Level(lid, 0), Level(waist, bevel), Level(waist, size.y - bevel), Level(lid, size.y)});
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 size, Vec2 topSize, const Paint& paint) {
    return Shape(*this, paint).ConvexSolid({Level(Rect({size.x, size.z}), 0), Level(Rect(topSize), size.y)});
}

MeshBuilder& MeshBuilder::Roof(Vec3 size, const Paint& paint) {
    // A top without width draws the upper corners together into a ridge, so the gable ends become
    // triangles and the top face vanishes.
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

// The generator's sequence is fixed by the standard, so a seed always gives the same rock. Each
// corner is moved once, by a factor of 0.85 to 1.147, and then shared by the faces around it, so
// no gaps open.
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
    // The poles are enough for a gradient's range: they lie at least 0.85 of the radius up or
    // down, the belt at most 0.447 * 1.147, about 0.51.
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
    // An extra ring at the centre splits the top into one wedge per side, each with its own number
    // round the shape. The cap that ConvexSolid adds then collapses to a point and is dropped.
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
    // A negative height reaches down from y 0. Sorting the two levels keeps walls and caps facing
    // outwards either way.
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
        // Each tier grows from the original outline, not from the tier before.
        rim = outline::Grown(edge, tier.grow);
        const Points ring = Level(rim, tier.y);
        if (!below.empty()) shape.Skin({below, ring});
        // Only after Skin, because a slope wears the paint of the tier at its foot. This also
        // restarts the gradient's range for the next slope.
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
    // Back faces are culled, so the other side needs a face of its own, with its corners reversed
    // and its normal opposed.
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
    // The outer ring comes first to make the skin face up. An inner radius of 0 turns its quads
    // into triangles.
    return Loft({circle(outerRadius), circle(innerRadius)}, paint);
}

MeshBuilder& MeshBuilder::Add(const Mesh& mesh, Color tint) {
    const Mesh::Instance placed{TakePlacement(), Pack(tint)};
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Mesh::Corners added = mesh.Placed(placed);
    vertices.insert(vertices.end(), added.vertices.begin(), added.vertices.end());
    for (const std::uint32_t index : added.indices) indices.push_back(first + index);
    // Mirroring turns the corners of a triangle anticlockwise. Reversing the whole run of indices
    // rights them all: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (placed.Mirrors()) std::reverse(indices.end() - std::ssize(added.indices), indices.end());
    return *this;
}

MeshPtr MeshBuilder::Build() const {
    return std::make_shared<const Mesh>(vertices, indices);
}

}  // namespace engine

/*
 * Draws the shared fittings of the rides into a MeshBuilder that the caller owns. A pending
 * placement is used up by the next shape, so fittings made of several shapes wrap them in a Group,
 * a mirror or a ring of copies, which carries the caller's placement to all of them. Fairground
 * and Backdrop do not: they set out a whole stage around the builder's origin and expect no
 * placement to be pending. Larger fittings are put together from smaller ones.
 */
#include "scenes/models/rides/Props.h"

namespace velmora::rides {
namespace {

constexpr float kFenceRadius = 5.05f;

void Fence(MeshBuilder& mesh, float fromDegrees, int panels, Color accent) {
    constexpr float kPanelDegrees = 15;
    Points rail;
    // There is one post more than there are panels, since both ends need one. The rail is gathered
    // on the way and drawn as a single tube through all the posts.
    for (int i = 0; i <= panels; ++i) {
        const Vec3 foot = Polar(fromDegrees + kPanelDegrees * i, kFenceRadius, kDeck);
        mesh.At(foot).Cylinder(0.09f, 0.62f, kCream, 3);
        Bulb(mesh.At(foot).Up(0.72f), 0.14f);
        rail.push_back(foot + kUp * 0.48f);
    }
    mesh.Tube(rail, 0.075f, accent, 3);
}

}  // namespace

Vec3 Polar(float degrees, float radius, float y) {
    // Turning about the y axis leaves y as it is. An angle of 0 gives +z, the back of a ride, 90
    // gives +x, and 180 gives the front.
    return AngleAxis(degrees, kUp) * Vec3(0, y, radius);
}

void Fairground(MeshBuilder& mesh, Color accent, const Paint& floor) {
    // The plinth stops 0.02 below kDeck, so the floor disc lies clear above it and not in the same
    // plane.
    mesh.Cylinder(5.5f, 0.16f, kCream, 24).Taper(5.3f, 5.2f, kDeck - 0.02f, accent, 24);
    mesh.Up(kDeck).Disc(4.85f, floor, 24);
    // The gaps at the sides are the gates: the street passes on one or the other.
    Fence(mesh, -60, 8, accent);
    // The first fence runs from -60 to 60 degrees and this one from 120 to 210. That leaves gaps
    // from 60 to 120 and from 210 to 300, and the booth stands in the second, at 234.
    Fence(mesh, 120, 6, accent);
    TicketBooth(mesh.At(Polar(234, 4.9f, 0.16f)).RotY(20), accent);
}

void TicketBooth(MeshBuilder& mesh, Color accent) {
    mesh.Group([&] {
        mesh.Cylinder(0.6f, 0.75f, Stripes(accent, kCream), 10).Up(0.75f).Cylinder(0.7f, 0.08f, kGold, 6);
        mesh.Up(0.8f).Cylinder(0.52f, 0.9f, kCream, 6).At(0, 0.88f, -0.4f).Box({0.55f, 0.5f, 0.26f}, kNavy);
        Canopy(mesh.Up(1.7f), 0.75f, 0.65f, accent, kCream, 8);
        Flag(mesh.Up(2.25f), 0.65f, kGold);
    });
}

void Canopy(MeshBuilder& mesh, float radius, float height, Color first, Color second, int sides) {
    mesh.Group([&] {
        mesh.Lathe({{radius, 0}, {radius * 0.42f, height * 0.42f}, {0, height}}, Stripes(first, second), sides);
        // Each side of the roof gets a flap that hangs by 0.42 of the side's length and narrows to
        // its middle half. The angles are worked out in floats because 16 sides are 22.5 degrees
        // apart. Use an even number of sides, or the first and last flaps meet in the same colour.
        for (int i = 0; i < sides; ++i) {
            const Vec3 from = Polar(360.0f * i / sides, radius), to = Polar(360.0f * (i + 1) / sides, radius);
            const Vec3 drop = kUp * (0.42f * glm::distance(from, to));
            mesh.Quad(to, from, glm::mix(from, to, 0.25f) - drop, glm::mix(from, to, 0.75f) - drop,
                      i % 2 ? second : first);
        }
    });
}

void Flag(MeshBuilder& mesh, float height, Color color) {
    const float size = std::min(0.55f * height, 0.6f);
    mesh.Group([&] {
        mesh.Cylinder(0.06f, height, kCream, 3);
        mesh.Up(height).Sheet({{0, 0, 0}, {1.7f * size, -size / 2, 0.1f}, {0, -size, -0.1f}}, Glow(color));
    });
}

void Bunting(MeshBuilder& mesh, Vec3 from, Vec3 to) {
    // The count is rounded down, so a 3.45 span gets six pennants. Ends closer than 0.5 give a
    // count of 0, and the loop then never calls along, which would divide by it. The line sags
    // most at t = 0.5, by 1.6 * 0.25 = 0.4.
    const int count = static_cast<int>(glm::distance(from, to) / 0.5f);
    const auto along = [&](float step) {
        const float t = step / count;
        return glm::mix(from, to, t) - kUp * (1.6f * t * (1 - t));
    };
    mesh.Group([&] {
        for (int i = 0; i < count; ++i) {
            mesh.Sheet({along(i), along(i + 1), along(i + 0.5f) - kUp * 0.55f}, Glow(Nth(kBrights, i)));
        }
    });
}

void Backdrop(MeshBuilder& mesh, Color flags) {
    for (int degrees = -60; degrees <= 60; degrees += 40) {
        Flag(mesh.At(Polar(degrees, kFenceRadius, kDeck)), 3.4f, flags);
        if (degrees < 60) Bunting(mesh, Polar(degrees, kFenceRadius, 2.9f), Polar(degrees + 40, kFenceRadius, 2.9f));
    }
}

void Bulb(MeshBuilder& mesh, float radius, Color color) {
    mesh.Sphere(radius, Glow(color), 4);
}

void BulbRing(MeshBuilder& mesh, int count, float radius) {
    mesh.Around(count, [&] { Bulb(mesh.At(0, 0, radius)); });
}

void Star(MeshBuilder& mesh, float radius, Color color) {
    mesh.Plate(outline::Star(radius, radius * 0.48f), radius * 0.3f,
               Glow(Gradient(color.Darker(0.08f), color.Lighter(0.3f))));
}

void Chair(MeshBuilder& mesh, const Paint& paint) {
    mesh.Group([&] {
        mesh.Box({0.74f, 0.32f, 0.72f}, paint)
            .At(0, 0, -0.38f)
            .TaperedBox({0.74f, 0.95f, 0.18f}, {0.55f, 0.14f}, paint);
    });
}

void Egg(MeshBuilder& mesh, Vec3 radii, const Paint& paint, int sides) {
    mesh.Scaled(radii).Sphere(1, paint, sides);
}

void Spot(MeshBuilder& mesh, Vec3 direction, Vec3 radii, float size, Color color) {
    // A unit vector times the radii is a point on the egg, and the same vector divided by the
    // radii is the egg's normal there, so the disc lies flat even where the egg is squashed. The
    // radii must be those the egg was drawn with. The direction and the radii must not be zero.
    const Vec3 unit = glm::normalize(direction);
    mesh.At(unit * radii).Facing(unit / radii).RotX(90).Disc(size, color, 7);
}

void Eyes(MeshBuilder& mesh, float apart, float radius) {
    mesh.MirrorX([&] {
        mesh.At(apart / 2, 0, 0).Sphere(radius, Glow(kWhite), 5);
        // The pupil's rim is 0.8 of the radius out and 0.62 wide. As 0.64 + 0.38 is about 1, it
        // just meets the white's surface. The tilt of 65 rather than 90 degrees makes the eyes
        // look slightly upwards.
        mesh.At(apart / 2, 0, 0).RotX(65).Up(radius * 0.8f).Cone(radius * 0.62f, radius * 0.28f, kInk, 7);
    });
}

void Fin(MeshBuilder& mesh, const Outline& side, float thickness, const Paint& paint) {
    mesh.RotY(-90).Plate(side, thickness, paint);
}

void Bush(MeshBuilder& mesh, float radius, Color color) {
    mesh.Up(radius * 0.6f).Rock(radius, Gradient(color, color.Mixed(kLemon, 0.35f)), static_cast<int>(radius * 100));
}

void Flower(MeshBuilder& mesh, float height, float radius, Color petals) {
    mesh.Group([&] {
        mesh.Cylinder(radius * 0.14f, height, kLeaf, 3);
        mesh.Up(height).RotX(-25).Group([&] {
            mesh.Around(5, [&] { mesh.At(0, 0, radius * 0.58f).Disc(radius * 0.45f, petals, 5); });
            mesh.Cone(radius * 0.36f, radius * 0.25f, petals == kGold ? kCocoa : kGold, 5);
        });
    });
}

void Toadstool(MeshBuilder& mesh, float radius, Color cap) {
    mesh.Scaled(radius).Group([&] {
        mesh.Taper(0.45f, 0.3f, 1, kCream, 5).Up(0.9f).Scaled(1, 0.7f, 1).Dome(1, cap, 8);
        // The radii repeat the scale of the dome above, 1 by 0.7 by 1. Change them together, or
        // the spots float or sink.
        mesh.Up(0.9f).Around(5, [&](int i) { Spot(mesh, {0, i % 2 ? 2.2f : 0.8f, 1}, {1, 0.7f, 1}, 0.2f, kCream); });
    });
}

void Pine(MeshBuilder& mesh, float height, Color tips) {
    mesh.Scaled(height).Group([&] {
        mesh.Cylinder(0.06f, 0.2f, kCocoa, 4);
        for (int i = 0; i < 3; ++i) {
            mesh.Up(0.15f + 0.23f * i).Cone(0.32f - 0.07f * i, 0.4f, Gradient(kLeaf.Darker(0.15f), tips), 6);
        }
    });
}

void Frond(MeshBuilder& mesh, float length, float width) {
    // For each rib, x is a share of the width, and y and z trace the spine. The edges hang below
    // the spine, which folds the leaf along its middle, and the last share of 0 brings it to a
    // point.
    constexpr std::array<Vec3, 5> kRib{
        {{0.1f, 0, 0}, {0.8f, 0.2f, 0.3f}, {1, 0.25f, 0.6f}, {0.65f, 0.18f, 0.85f}, {0, 0.02f, 1.08f}}};
    mesh.MirrorX([&] {
        const auto spine = [&](size_t i) { return Vec3(0, kRib[i].y, kRib[i].z) * length; };
        const auto edge = [&](size_t i) { return spine(i) + Vec3(0.5f, -0.2f, 0) * (kRib[i].x * width); };
        for (size_t i = 0; i + 1 < kRib.size(); ++i) {
            mesh.Sheet({spine(i), spine(i + 1), edge(i + 1), edge(i)}, kLeaf.Mixed(kLime, 0.25f * i));
        }
    });
}

void Palm(MeshBuilder& mesh, float height) {
    const Vec3 top{0.15f * height, height, 0};
    mesh.Group([&] {
        mesh.Tube({{0, 0, 0}, top * Vec3(0.1f, 0.3f, 0), top * Vec3(0.45f, 0.65f, 0), top}, 0.15f,
                  Bands(kWood, kBiscuit), 5);
        mesh.At(top).Around(6, [&] { Frond(mesh, height * 0.45f, height * 0.2f); });
    });
}

void Cloud(MeshBuilder& mesh, float radius) {
    mesh.Scaled(radius).Row(3, {0.8f, 0, 0}, [&](int i) { mesh.Dome(i == 1 ? 1 : 0.68f, Gradient(kSky, kWhite), 7); });
}

void Lollipop(MeshBuilder& mesh, float height, Color color) {
    mesh.Group([&] {
        mesh.Cylinder(0.07f, height, kCream, 4);
        mesh.At(0, height, 0.1f).RotX(-70).Cylinder(0.55f, 0.2f, Stripes(color, kCream), 10);
    });
}

void Sprinkles(MeshBuilder& mesh, int count, float radius) {
    const Outline grain{{-0.16f, -0.06f}, {-0.16f, 0.06f}, {0.16f, 0.06f}, {0.16f, -0.06f}};
    mesh.Around(
        count, [&](int i) { mesh.At(0, 0, radius + 0.12f * (i % 3 - 1)).RotY(67 * i).Floor(grain, Nth(kBrights, i)); });
}

}  // namespace velmora::rides

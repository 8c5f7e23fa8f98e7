#pragma once

#include <concepts>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Outline.h"

namespace engine {

// How a shape is coloured. A plain Color is a Paint; the functions below make the others.
struct Paint {
    enum class Pattern { Solid, Stripes, Bands, Checks, Topped, Gradient };

    Paint(Color color) : first(color), second(color) {}
    Paint(Pattern pattern, Color first, Color second, int width = 1)
        : pattern(pattern), first(first), second(second), width(width) {}

    Pattern pattern = Pattern::Solid;
    Color first;
    Color second;
    int width = 1;  // of a stripe, band or check, in faces
    bool glows = false;
};

Paint Stripes(Color a, Color b, int width = 1);  // alternating round a shape, as on a tent
Paint Bands(Color a, Color b, int width = 1);    // alternating along it, as on a lighthouse
Paint Checks(Color a, Color b, int width = 1);
Paint Topped(Color sides, Color top);
Paint Gradient(Color bottom, Color top);
Paint Glow(Paint paint);  // ignores sun and shade: lamps, windows, signs

// The kit that every model is made from. Shapes are flat-shaded and, unless noted, stand on their origin with y up.
// Placement applies to the next shape or group only and reads from left to right, each step in the frame of the last.
//
//     MeshBuilder tent;
//     tent.Cylinder(3, 2, Stripes(kRed, kCream)).At(0, 2, 0).Cone(3.4f, 2, Stripes(kRed, kCream));
//     tent.Around(6, [&] { tent.At(0, 2, 3.4f).Sphere(0.2f, Glow(kYellow)); });
//     MeshPtr mesh = tent.Build();
class MeshBuilder {
public:
    using Points = std::vector<Vec3>;

    // Placement. Angles are degrees, clockwise as seen from the axis' positive end.
    MeshBuilder& At(Vec3 position);
    MeshBuilder& At(float x, float y, float z) { return At({x, y, z}); }
    MeshBuilder& Up(float y) { return At(0, y, 0); }
    MeshBuilder& RotX(float degrees);  // 90 lays a standing shape along +z
    MeshBuilder& RotY(float degrees);  // 90 turns +z to +x
    MeshBuilder& RotZ(float degrees);  // -90 lays a standing shape along +x
    MeshBuilder& Rotated(Quat rotation);
    MeshBuilder& Facing(Vec3 direction);  // turns +z that way, keeping y up
    MeshBuilder& Scaled(Vec3 factors);    // a negative factor mirrors
    MeshBuilder& Scaled(float x, float y, float z) { return Scaled({x, y, z}); }
    MeshBuilder& Scaled(float factor) { return Scaled(Vec3(factor)); }

    // Groups. `parts` adds shapes to this builder, and may take the number of the copy.
    MeshBuilder& Push();
    MeshBuilder& Pop();
    MeshBuilder& Group(auto&& parts) {
        return Copies(1, parts, [](int) {});
    }
    MeshBuilder& Around(int count, auto&& parts) {  // turned evenly about y
        return Copies(count, parts, [&](int i) { RotY(360.0f * i / count); });
    }
    MeshBuilder& Row(int count, Vec3 step, auto&& parts) {  // centred on the origin
        return Copies(count, parts, [&](int i) { At(step * (i - (count - 1) * 0.5f)); });
    }
    MeshBuilder& MirrorX(auto&& parts) {  // as written, and again on the other side
        return Copies(2, parts, [&](int i) { Scaled(i ? -1 : 1, 1, 1); });
    }
    MeshBuilder& MirrorZ(auto&& parts) {
        return Copies(2, parts, [&](int i) { Scaled(1, 1, i ? -1 : 1); });
    }

    // Blocks.
    MeshBuilder& Box(Vec3 size, const Paint& paint);
    MeshBuilder& BevelBox(Vec3 size, float bevel, const Paint& paint);
    MeshBuilder& TaperedBox(Vec3 size, Vec2 topSize, const Paint& paint);  // a top of {0, 0} makes a pyramid
    MeshBuilder& Roof(Vec3 size, const Paint& paint);                      // its ridge runs along z

    // Round shapes.
    MeshBuilder& Cylinder(float radius, float height, const Paint& paint, int sides = 12);
    MeshBuilder& Taper(float bottomRadius, float topRadius, float height, const Paint& paint, int sides = 12);
    MeshBuilder& Cone(float radius, float height, const Paint& paint, int sides = 12);
    MeshBuilder& Dome(float radius, const Paint& paint, int sides = 12);
    MeshBuilder& Sphere(float radius, const Paint& paint, int sides = 8);  // centred
    MeshBuilder& Rock(float radius, const Paint& paint, int seed = 0);     // centred; 20 uneven faces: also foliage
    MeshBuilder& Torus(float radius, float tubeRadius, const Paint& paint, int sides = 16,
                       int tubeSides = 5);  // centred, lying flat
    // Spins (radius, y) points about y: up the outside, then down the inside if it is hollow. Open ends are capped.
    MeshBuilder& Lathe(std::vector<Vec2> profile, const Paint& paint, int sides = 12);

    // From outlines, which may be concave.
    MeshBuilder& Extrude(const Outline& ground, float height, const Paint& paint);
    MeshBuilder& Plate(const Outline& front, float thickness, const Paint& paint);  // (x, y) points, centred in z
    struct Tier {
        float grow;  // how far outside the outline
        float y;
        Paint paint;  // of the slope up to the next tier; the last tier's covers the top
    };
    MeshBuilder& Mound(const Outline& ground, const std::vector<Tier>& tiers);  // beach, cliff and lawn in one

    // Along points. A line that ends on its first point is a loop.
    MeshBuilder& Beam(Vec3 from, Vec3 to, float thickness, const Paint& paint);  // square
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, const Paint& paint, int sides = 6);
    MeshBuilder& Tube(const Points& line, float radius, const Paint& paint, int sides = 6);
    MeshBuilder& Sweep(const Points& line, const Outline& section, const Paint& paint);  // (right, up) points
    MeshBuilder& Ribbon(const Points& line, float width, const Paint& paint);            // flat, facing up
    // Skins equally long rings, each clockwise as seen from the next: hulls, cars, noses. The ends stay open.
    MeshBuilder& Loft(const std::vector<Points>& rings, const Paint& paint);

    // Surfaces, seen from the side on which their corners run clockwise.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint);
    MeshBuilder& Sheet(Points corners, const Paint& paint);         // convex, seen from both sides: flags, sails
    MeshBuilder& Floor(const Outline& ground, const Paint& paint);  // facing up, like the next two
    MeshBuilder& Disc(float radius, const Paint& paint, int sides = 16);
    MeshBuilder& Ring(float innerRadius, float outerRadius, const Paint& paint, int sides = 16);

    MeshBuilder& Add(const Mesh& mesh, Color tint = kWhite);
    MeshBuilder& Add(const MeshPtr& mesh, Color tint = kWhite) { return Add(*mesh, tint); }

    MeshPtr Build() const;

private:
    class Shape;

    MeshBuilder& Copies(int count, auto& parts, auto place) {
        Push();
        for (int i = 0; i < count; ++i) {
            place(i);
            Push();
            if constexpr (std::invocable<decltype(parts), int>) {
                parts(i);
            } else {
                parts();
            }
            Pop();
        }
        return Pop();
    }
    Mat4 TakePlacement();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Mat4> groups{Mat4(1)};
    Mat4 placement{1};
};

}  // namespace engine

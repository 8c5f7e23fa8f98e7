/*
 * Checks built meshes by measuring them instead of comparing their vertices. The order of a
 * triangle's corners gives its area a direction, and summing these gives a solid's volume or the
 * ground that a flat shape covers. A hole, a missing face or one turned the wrong way then shows
 * as a wrong sum. Placement and outlines are checked by bounds and distances.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kBlue = Rgb(0x0000FF);

// Three square units, anticlockwise, with a corner that lies on a straight edge.
const Outline kEll{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

std::array<Vertex, 3> TriangleOf(const Mesh::Corners& mesh, int number) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[3 * number + i]]; };
    return {corner(0), corner(1), corner(2)};
}

// Half the cross product is as long as the triangle's area and points to the side from which its
// corners run anticlockwise. Its y is the area as seen from above.
Vec3 AreaOf(const std::array<Vertex, 3>& triangle) {
    return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position) / 2.0f;
}

// Measured from a point far outside, so that a hole or a face turned inwards shows.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    const Mesh::Corners corners = mesh.Unpacked();
    for (int i = 0; i < mesh.TriangleCount(); ++i) {
        const auto triangle = TriangleOf(corners, i);
        // The signed volume of the pyramid from the far point to this triangle. In a closed mesh
        // the near and far sides cancel out except for the solid itself, wherever the point lies.
        volume += glm::dot(triangle[0].position - Vec3(17, 23, 31), AreaOf(triangle)) / 3;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    struct Case {
        const char* name;
        MeshBuilder shape;
        float volume;
    };
    using M = MeshBuilder;
    // The volumes follow from the sizes. The cup is a cylinder of 8π less a well of π; the bevel
    // takes 0.005 × 2 from each of 12 edges, 0.12 of 8; the tube is 20 long with a section of π.
    // The mirrored box is also twice as wide, so 6 becomes 12.
    const Case cases[] = {
        {"box", M().Box({1, 2, 3}, kRed), 6},
        {"bevelled box", M().BevelBox({2, 2, 2}, 0.1f, kRed), 7.88f},
        {"roof", M().Roof({2, 1, 3}, kRed), 3},
        {"pyramid", M().TaperedBox({3, 1, 3}, {0, 0}, kRed), 3},
        {"striped cylinder", M().Cylinder(1, 2, Stripes(kRed, kBlue), 48), kTau},
        {"cone", M().Cone(1, 3, kRed, 48), kPi},
        {"sphere", M().Sphere(1, kRed, 48), 4 * kPi / 3},
        {"dome", M().Dome(1, kRed, 48), kTau / 3},
        {"torus", M().Torus(2, 0.5f, kRed, 48, 48), kPi * kPi},
        {"cup", M().Lathe({{2, 0}, {2, 2}, {1, 2}, {1, 1}}, kRed, 48), 7 * kPi},
        {"concave extrusion", M().Extrude(kEll, 2, kRed), 6},
        {"concave plate", M().Plate(kEll, 2, kRed), 6},
        {"slanting beam", M().Beam({0, 0, 0}, {3, 4, 0}, 1, kRed), 5},
        {"upright rod", M().Rod({0, 2, 0}, {0, 0, 0}, 1, kRed, 48), kTau},
        {"looped tube", M().Tube({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}, {0, 0, 5}, {0, 0, 0}}, 1, kRed, 48), 20 * kPi},
        {"mirrored box", M().Scaled(-2, 1, 1).RotZ(30).Box({1, 2, 3}, kRed), 12},
        {"mirrored copy", M().Scaled(1, 1, -1).Add(M().Box({1, 2, 3}, kRed).Build()), 6},
    };
    for (const auto& [name, shape, volume] : cases) {
        const MeshPtr mesh = shape.Build();
        // Round shapes are made of 48 flat sides and hold slightly less than true ones, hence the
        // 1.5 percent.
        EXPECT_NEAR(VolumeOf(*mesh), volume, volume * 0.015f) << name;
        const Mesh::Corners corners = mesh->Unpacked();
        for (int i = 0; i < mesh->TriangleCount(); ++i) {
            const auto triangle = TriangleOf(corners, i);
            // The stored normal must agree with the order of the corners to within about 18
            // degrees. Mirroring reverses that order, and the volume alone would not show a normal
            // left behind.
            ASSERT_GT(glm::dot(glm::normalize(AreaOf(triangle)), triangle[0].Normal()), 0.95f) << name;
        }
    }
}

TEST(MeshBuilder, GroundShapesFaceUp) {
    using M = MeshBuilder;
    // The ribbon is 8 long and 2 wide, and its repeated point must add nothing. The mound counts
    // as the 2 by 2 square it stands on, since its rise adds nothing seen from above.
    const std::pair<M, float> cases[] = {
        {M().Floor(kEll, kRed), 3},
        {M().Ring(1, 2, kRed, 96), 3 * kPi},
        {M().Ribbon({{0, 0, 0}, {0, 0, 4}, {0, 0, 4}, {-4, 0, 4}}, 2, kRed), 16},
        {M().Mound(outline::RoundedRect({2, 2}, 0.001f, 1), {{0, 0, kRed}, {0, 1, kBlue}}), 4},
    };
    for (const auto& [shape, expected] : cases) {
        const MeshPtr mesh = shape.Build();
        float area = 0;
        const Mesh::Corners corners = mesh->Unpacked();
        for (int i = 0; i < mesh->TriangleCount(); ++i) area += AreaOf(TriangleOf(corners, i)).y;
        EXPECT_NEAR(area, expected, 0.02f);
    }
}

TEST(MeshBuilder, PlacementLastsOneShapeAndGroupsNest) {
    MeshBuilder model;
    // The box spans z 2 to 4 and its mirror image -4 to -2. The quarter turn lays these along x,
    // and the move by 10 makes that 6 to 14.
    model.At(10, 0, 0).RotY(90).Group([&] { model.MirrorZ([&] { model.At(0, 0, 3).Box({2, 1, 2}, kRed); }); });
    const Bounds grouped = model.Build()->bounds;
    EXPECT_LT(glm::distance(grouped.min, Vec3(6, 0, -1)) + glm::distance(grouped.max, Vec3(14, 1, 1)), 1e-4f);

    // Half the box's width, so it stands at the origin: the group's move and turn no longer apply.
    EXPECT_EQ(model.Box({2, 1, 2}, kRed).Build()->bounds.min.x, -1);
}

TEST(Outline, GrowsOutwardsWhicheverWayItRuns) {
    // The same shape run both ways, as the side that counts as outwards must not depend on the
    // direction.
    for (const Outline& shape : {kEll, outline::Clockwise(kEll)}) {
        const Outline grown = outline::Grown(shape, 0.25f);
        EXPECT_TRUE(outline::Contains(grown, {-0.2f, -0.2f}));
        // The inner corner at (1, 1) grows to (1.25, 1.25) only, so the notch stays open here.
        EXPECT_FALSE(outline::Contains(grown, {1.3f, 1.3f}));
        EXPECT_NEAR(outline::DistanceToEdge(grown, {0.5f, 0}), 0.25f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine

/*
 * Models a wooden chest with gold fittings, sitting in a striped life ring, as a single mesh, and
 * wraps it in an object for the scene.
 */
#include "scenes/models/Figures.h"
#include "scenes/models/Shapes.h"

namespace velmora {
namespace {

using namespace models;

// A half barrel along x.
void Lid(MeshBuilder& mesh, float radius, float length, const Paint& paint) {
    Outline arch;
    // Steps of 36 divide the half circle evenly: six points, five flat faces, and both ends are
    // reached.
    for (int degrees = -90; degrees <= 90; degrees += 36) {
        const Vec3 point = Polar(degrees, radius);
        arch.emplace_back(point.x, point.z * 0.8);
    }
    mesh.RotY(90).Plate(arch, length, paint);
}

MeshPtr ChestInLifeRing() {
    MeshBuilder mesh;
    mesh.Up(0.08).Torus(1.1, 0.3, Stripes(kRed, kWhite, 2), 16, 5);
    mesh.RotY(-18).Group([&] {
        mesh.TaperedBox({1.4, 0.95, 1}, {1.6, 1.15}, kWood).Up(0.88).Box({1.68, 0.13, 1.23}, kGold);
        Lid(mesh.Up(1), 0.58, 1.6, Stripes(kWood, kBiscuit));
        mesh.MirrorX([&] {
            // A radius of 0.64 against the lid's 0.58 makes the gold bands stand out from the
            // wood.
            Lid(mesh.At(0.55, 1, 0), 0.64, 0.2, kGold);
            mesh.At(0.55, 0, 0).TaperedBox({0.2, 0.9, 1.08}, {0.2, 1.22}, kGold);
        });
        mesh.MirrorZ([&] {
            mesh.At(0, 0.66, -0.62).Box({0.38, 0.46, 0.12}, Glow(kLemon));
            Pane(mesh.At(0, 0.76, -0.68), {0.1, 0.2}, kInk);
        });
    });
    return mesh.Build();
}

}  // namespace

ObjectPtr ChestModel() {
    // Built on the first call and shared by every chest after it.
    static const MeshPtr mesh = ChestInLifeRing();
    return Showing("chest", mesh);
}

}  // namespace velmora

/*
 * Draws the parts of a staff figure into a mesh that the caller passes in: a dressed body with its
 * face, then whatever hair, hats and trimmings the caller adds. A placement such as At or Up
 * serves the next shape and is then spent, so each part starts from the figure's origin, or from
 * the frame of an enclosing Group. The head's centre and radius and the two hand positions come
 * from the header and tie the parts together.
 */
#include "scenes/models/people/Doll.h"

namespace velmora::models::doll {

// Tilts the y axis down from upright to the wanted height, then moves out by the radius: 90
// degrees up needs no tilt and lands on the crown, while 0 tilts by 90 and lands in front, level
// with the head's centre.
MeshBuilder& OnHead(MeshBuilder& mesh, float degreesRight, float degreesUp) {
    return mesh.At(kHead).RotY(degreesRight).RotX(90 - degreesUp).Up(kHeadRadius);
}

MeshBuilder& OnCrown(MeshBuilder& mesh) {
    return mesh.At(kHead).RotX(-14).Up(0.33);
}

void Body(MeshBuilder& mesh, const Outfit& outfit) {
    Shell(mesh, {{outfit.hem, 0.28}, {0.38, 0.62}, {0.24, 0.98}}, outfit.top, 8);
    mesh.MirrorX([&] {
        Post(mesh.At(0.18, 0.08, 0), 0.16, 0.26, outfit.legs, 5);
        mesh.At(0.19, 0, 0.07).TaperedBox({0.28, 0.14, 0.44}, {0.22, 0.3}, kInk);
    });
    for (const Vec3 hand : {kRaisedHand, kLowHand}) {
        // copysign starts each arm at the shoulder on its hand's side: a hand at x 0.68 gives
        // 0.24, one at -0.56 gives -0.24.
        mesh.Rod({std::copysign(0.24, hand.x), 0.78, 0}, hand, 0.11, outfit.top, 4);
        mesh.At(hand).Sphere(0.14, outfit.skin, 5);
    }
    Face(mesh, outfit.skin);
}

void Face(MeshBuilder& mesh, Color skin) {
    mesh.At(kHead).Sphere(kHeadRadius, skin, 12);
    mesh.MirrorX([&] {
        OnHead(mesh, 22, -1).Scaled(1, 1, 1.35).Disc(0.075, kInk, 8);
        OnHead(mesh, 38, -17).Disc(0.08, skin.Mixed(kPink, 0.55), 6);
    });
    // Both glints shift 2 degrees the same way, to -20 and 24, so they can't share the mirrored
    // block; the small lift keeps them off the eye's surface.
    for (const float side : {-22, 22}) OnHead(mesh, side + 2, 3).Up(0.012).Disc(0.03, Glow(kWhite), 4);
    OnHead(mesh, 0, -17).Floor({{-0.12, 0}, {0.12, 0}, {0.08, 0.08}, {0, 0.11}, {-0.08, 0.08}}, Rgb(0xB5303C));
}

void Hair(MeshBuilder& mesh, Color color) {
    Shell(mesh.At(kHead).RotX(-32), {{0.52, -0.08}, {0.62, 0}, {0.54, 0.32}, {0.3, 0.55}, {0, 0.62}}, color, 10);
}

void LongHair(MeshBuilder& mesh, Color color) {
    Hair(mesh, color);
    Shell(mesh.At(0, 0.82, -0.2).Scaled(1, 1, 0.7), {{0.4, 0}, {0.68, 0.14}, {0.56, 0.75}}, color, 8);
}

void Moustache(MeshBuilder& mesh, Color color) {
    mesh.MirrorX([&] { Gem(OnHead(mesh, 14, -14).Scaled(2.2, 0.8, 1), 0.1, color); });
}

void Buttons(MeshBuilder& mesh, Color color) {
    mesh.At(0, 0.56, 0.37).Row(2, {0, 0.17, -0.04}, [&] {
        mesh.MirrorX([&] { Gem(mesh.At(0.1, 0, 0), 0.06, color); });
    });
}

void Bib(MeshBuilder& mesh, Color color) {
    Shell(mesh, {{0.45, 0.26}, {0.41, 0.55}}, color, 8);
    mesh.At(0, 0.5, 0.35).RotX(-14).Box({0.36, 0.32, 0.08}, color);
}

void BowTie(MeshBuilder& mesh, Color color) {
    mesh.At(0, 0.82, 0.35).MirrorX([&] { mesh.Plate({{-0.03, 0}, {0.22, 0.11}, {0.22, -0.11}}, 0.08, color); });
}

void Scarf(MeshBuilder& mesh, Color color) {
    Shell(mesh, {{0.3, 0.76}, {0.42, 0.85}, {0.3, 0.96}}, color, 8);
    mesh.At(-0.14, 0.55, 0.38).RotZ(-12).Box({0.16, 0.3, 0.06}, color);
}

void PeakedCap(MeshBuilder& mesh, Color crown, Color peak) {
    OnCrown(mesh).Group([&] {
        Post(mesh, 0.54, 0.14, peak, 10);
        Shell(mesh, {{0.54, 0.14}, {0.66, 0.32}, {0, 0.42}}, crown, 10);
        mesh.At(0, -0.01, 0.44).Scaled(1, 1, 0.8).Cylinder(0.4, 0.04, peak, 8);
        Gem(mesh.At(0, 0.2, 0.57), 0.12, kGold);
    });
}

void TopHat(MeshBuilder& mesh, Color felt, Color band) {
    OnCrown(mesh).RotZ(8).Group([&] {
        mesh.Cylinder(0.72, 0.06, felt, 10).Taper(0.42, 0.48, 0.62, felt, 10);
        Post(mesh.Up(0.06), 0.47, 0.18, band, 10);
    });
}

void Goggles(MeshBuilder& mesh, float degreesUp, Color rim) {
    mesh.MirrorX([&] {
        OnHead(mesh, 22, degreesUp).Cylinder(0.2, 0.14, rim, 8);
        OnHead(mesh, 22, degreesUp).Up(0.15).Disc(0.14, Glow(kSky), 8);
    });
}

}  // namespace velmora::models::doll

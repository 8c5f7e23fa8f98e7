/*
 * Supplies the low-sided shapes that props are made of, and wraps a finished mesh in an object.
 * Post and Gem are just profiles handed to Shell, which turns each profile point into a ring and
 * lofts the rings together.
 */
#include "scenes/models/Shapes.h"

#include "platform/render/MeshRenderer.h"

namespace velmora::models {

void Shell(MeshBuilder& mesh, const std::vector<Vec2>& profile, const Paint& paint, int sides) {
    std::vector<Points> rings;
    for (const Vec2 point : profile) {
        // With 4 sides the corners fall at 45, 135, 225 and 315 degrees, so a post's flat sides
        // lie only about 0.71 of `radius` from its axis.
        Points& ring = rings.emplace_back();
        // Half a step round, so that a flat side and not an edge faces forward.
        for (int i = 0; i < sides; ++i) ring.push_back(Polar(360 * (i + 0.5f) / sides, point.x, point.y));
    }
    mesh.Loft(rings, paint);
}

void Post(MeshBuilder& mesh, float radius, float height, const Paint& paint, int sides) {
    Shell(mesh, {{radius, 0}, {radius, height}}, paint, sides);
}

void Gem(MeshBuilder& mesh, float radius, const Paint& paint, int sides) {
    Shell(mesh, {{0, -radius}, {radius, 0}, {0, radius}}, paint, sides);
}

void Pane(MeshBuilder& mesh, Vec2 size, const Paint& paint) {
    // Lifts the pane slightly off the wall, towards -z, so that the two surfaces do not flicker
    // through each other.
    constexpr float kProud = -0.025;
    const float half = size.x / 2;
    mesh.Quad({-half, 0, kProud}, {-half, size.y, kProud}, {half, size.y, kProud}, {half, 0, kProud}, paint);
}

ObjectPtr Showing(std::string name, MeshPtr mesh) {
    ObjectPtr root = Object::Make(std::move(name));
    root->Add<MeshRenderer>(std::move(mesh));
    return root;
}

ObjectPtr Figure(MeshPtr mesh) {
    ObjectPtr figure = Showing("figure", std::move(mesh));
    figure->Get<MeshRenderer>()->castsShadow = false;
    return figure;
}

}  // namespace velmora::models

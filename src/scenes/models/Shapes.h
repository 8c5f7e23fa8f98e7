#pragma once

#include "platform/render/MeshBuilder.h"
#include "platform/scene/Object.h"
#include "scenes/models/rides/Props.h"

// Thrifty shapes for things that the park shows by the hundred. Like the rides' fittings, whose paints they share, each
// is added at the builder's pending placement: `Post(mesh.At(2, 0, 1), 0.1, 2, kWood)`.
namespace velmora::models {

using namespace rides;

// A lathe of (radius, y) points whose ends stay open, for wherever they would be hidden.
void Shell(MeshBuilder& mesh, const std::vector<Vec2>& profile, const Paint& paint, int sides = 6);
void Post(MeshBuilder& mesh, float radius, float height, const Paint& paint, int sides = 4);
void Gem(MeshBuilder& mesh, float radius, const Paint& paint, int sides = 4);  // centred; two points
// A rectangle painted on a wall that faces -z, standing on its origin.
void Pane(MeshBuilder& mesh, Vec2 size, const Paint& paint);

// An object that shows one mesh.
ObjectPtr Showing(std::string name, MeshPtr mesh);
// The same without a true shadow, which saves drawing a small figure twice.
ObjectPtr Figure(MeshPtr mesh);

}  // namespace velmora::models

#pragma once

#include "platform/render/MeshBuilder.h"
#include "scenes/models/rides/Palette.h"

// The fittings that rides share. Each is added like a single shape, at the builder's pending placement:
// `Flag(mesh.At(2, 0, 1), 3, kRed)`. They stand on their origin, and what has a front shows it to -z.
namespace velmora::rides {

using namespace engine;
using Points = MeshBuilder::Points;

inline constexpr float kDeck = 0.35f;  // the height of a plinth's floor

// The point at that distance from the y axis, turned from +z towards +x.
Vec3 Polar(float degrees, float radius, float y = 0);

// The round stage of a ride, with its fence, lamps and ticket booth. It leaves a radius of 4.3 free.
void Fairground(MeshBuilder& mesh, Color accent, const Paint& floor);
void TicketBooth(MeshBuilder& mesh, Color accent);
// A tent roof whose scalloped hem hangs below the origin.
void Canopy(MeshBuilder& mesh, float radius, float height, Color first, Color second, int sides = 16);
void Flag(MeshBuilder& mesh, float height, Color color);
void Bunting(MeshBuilder& mesh, Vec3 from, Vec3 to);
// Flagpoles round the back of a fairground, with bunting between them.
void Backdrop(MeshBuilder& mesh, Color flags);
void Bulb(MeshBuilder& mesh, float radius = 0.15f, Color color = kLemon);
void BulbRing(MeshBuilder& mesh, int count, float radius);
void Star(MeshBuilder& mesh, float radius, Color color = kGold);  // centred
void Chair(MeshBuilder& mesh, const Paint& paint);                // faces +z, as its rider does

// Centred shapes for bodies and faces.
void Egg(MeshBuilder& mesh, Vec3 radii, const Paint& paint, int sides = 6);
void Spot(MeshBuilder& mesh, Vec3 direction, Vec3 radii, float size, Color color);      // painted on such an egg
void Eyes(MeshBuilder& mesh, float apart, float radius);                                // looking along +z
void Fin(MeshBuilder& mesh, const Outline& side, float thickness, const Paint& paint);  // (z, y) points

void Bush(MeshBuilder& mesh, float radius, Color color = kLeaf);
void Flower(MeshBuilder& mesh, float height, float radius, Color petals);
void Toadstool(MeshBuilder& mesh, float radius, Color cap);
void Pine(MeshBuilder& mesh, float height, Color tips = kLime);
void Frond(MeshBuilder& mesh, float length, float width);  // arches out along +z
void Palm(MeshBuilder& mesh, float height);
void Cloud(MeshBuilder& mesh, float radius);
void Lollipop(MeshBuilder& mesh, float height, Color color);
void Sprinkles(MeshBuilder& mesh, int count, float radius);

}  // namespace velmora::rides

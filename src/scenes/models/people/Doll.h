#pragma once

#include "scenes/models/Shapes.h"
#include "scenes/models/people/Complexions.h"

// The body that every member of staff is dressed on: half of it head, so that a whole figure reads on a card.
namespace velmora::models::doll {

inline constexpr float kHeadRadius = 0.54;
inline constexpr Vec3 kHead{0, 1.4, 0};
inline constexpr Vec3 kRaisedHand{0.68, 1, 0.22};
inline constexpr Vec3 kLowHand{-0.56, 0.52, 0.2};

struct Outfit {
    Color skin = kFair;
    Color top;
    Color legs = kNavy;
    float hem = 0.42;  // wider makes a skirt or a coat
};

void Body(MeshBuilder& mesh, const Outfit& outfit);
void Face(MeshBuilder& mesh, Color skin);
void Hair(MeshBuilder& mesh, Color color);
void LongHair(MeshBuilder& mesh, Color color);
void Moustache(MeshBuilder& mesh, Color color);
void Buttons(MeshBuilder& mesh, Color color);
void Bib(MeshBuilder& mesh, Color color);
void BowTie(MeshBuilder& mesh, Color color);
void Scarf(MeshBuilder& mesh, Color color);
void PeakedCap(MeshBuilder& mesh, Color crown, Color peak);
void TopHat(MeshBuilder& mesh, Color felt, Color band);
void Goggles(MeshBuilder& mesh, float degreesUp, Color rim);

// Placements for the next shape: on the head's surface with y pointing out of it, or where a hat sits, tipped back.
MeshBuilder& OnHead(MeshBuilder& mesh, float degreesRight, float degreesUp);
MeshBuilder& OnCrown(MeshBuilder& mesh);

}  // namespace velmora::models::doll

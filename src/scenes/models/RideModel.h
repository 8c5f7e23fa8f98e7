#pragma once

#include <string>

#include "platform/motion/Animator.h"
#include "platform/motion/BezierPath.h"
#include "platform/scene/Object.h"

// What a structure expects of its skins. A skin is a template registered (RegisterSkin) under the skin's uid, such as
// "ST0000", whose root carries a SkinsData. y = 0 is the ground and a guest is about 1.1 units tall.
//
// Rides     Fit a circle of radius 5.5 round the origin (the free attractions, 2.6) and stay below kRideHeight, with
//           the entrance towards -z. The lot brings a flat paved floor. Give as many seats as the ride can ever have
//           places, in boarding order, so that the first four already look balanced.
// Motion    One play of the clip is one run, stretched to the ride's duration. The ride waits at t = 0, so the clip
//           starts and ends in the boarding pose. Seats move by being children of the parts that the pose moves.
// Ropes     A LineRendererContainer on the root, one line per seat; they show during a run only.
// Coaster   Fits 20 (x) by 13 (z) and has no seats of its own: see AddTrack. For each of its skins, "CART_<skin uid>"
//           is one cart, kCartLength long, facing +z, with the rails at y = 0 and its rider at kCartSeat. With a
//           Cart_Multi_Model on its root the first and last carts differ.
// Piers     The deck runs from the origin along +z, kPierLength by kPierWidth, its top at y = 0 (scenes/park/Layout.h).
// Bridges   Run from the origin along +z for the length of their BridgeSpot. Like piers they have no seats or clip.

namespace velmora {

class SkinsData;

inline constexpr std::string_view kCoasterUID = "ST03";
inline constexpr float kRideHeight = 11;
inline constexpr float kCartLength = 1.2f;
inline constexpr engine::Vec3 kCartSeat{0, 0.3f, 0};

// A skin while it is being built.
//
//     RideModel ride("carousel");
//     auto& deck = AddPart(ride.Root(), "deck", deckMesh);
//     ride.AddSeat(deck, {3, 0.5f, 0});
//     ride.Animate([&deck](float t) { deck.SetLocalRotation(AngleAxis(720 * t, kUp)); });
//     return ride.Finish();
class RideModel {
public:
    explicit RideModel(std::string name);

    engine::Object& Root() const { return *root; }
    SkinsData& Skin() const;

    // The next rider stands at this point of `part`, facing `yaw` degrees to the right of the part's +z.
    engine::Object& AddSeat(engine::Object& part, engine::Vec3 position, float yaw = 0);
    // Where the next rider goes once the run starts, on a ride that is boarded in one place and ridden in another.
    engine::Object& AddRunSeat(engine::Object& part, engine::Vec3 position, float yaw = 0);
    // `pose` gets the time through the run, from 0 to 1, and may keep references to the model's parts.
    void Animate(std::function<void(float t)> pose);
    // The coaster's rails: a closed line that begins where the first cart waits, with the station just before that.
    void AddTrack(engine::BezierPath::Shape lap);

    engine::ObjectPtr Finish() { return std::move(root); }

private:
    engine::ObjectPtr root;
};

// Registers the template, and its picture as "model:<skin uid>". A first skin also pictures its structure.
// `pictured` stands in for a model that is not complete by itself.
void RegisterSkin(const std::string& skinUID, engine::Template model, engine::Template pictured = {});

}  // namespace velmora

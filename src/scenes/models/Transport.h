#pragma once

#include "platform/scene/Object.h"

// Boats, piers, bridges and the monorail. The sizes named here are in scenes/park/Layout.h.

namespace velmora {

enum class BoatKind { Normal, Premium, Ad, Event };

// kBoatLength by kBoatWidth, bow towards +z and waterline at y = 0. Guests step on and off at y = -kWaterLevel, on the
// left side.
engine::ObjectPtr BoatModel(BoatKind kind);

// The train's floor is at y = 0. A car is 2.4 long and centred; a cab reaches from z = -2.35 to its nose at z = 0.7.
engine::ObjectPtr TrainCarModel();
engine::ObjectPtr TrainCabModel();
// From the middle of one station along +z to the middle of the other, and half a train beyond both. Its top is at
// kPlatformHeight above the ground.
engine::ObjectPtr MonorailTrackModel(float length);
// Round the standing train, with +z towards the other station. Guests walk at x = 1.9 and x = -1.9: up a ramp from
// z = -5.7 to z = -2.8, then along a platform at kPlatformHeight to the doors at z = 0.
engine::ObjectPtr StationModel();
void RegisterMonorailPicture();

// Their skins; see RideModel.h.
void RegisterPiersAndBridges();

}  // namespace velmora

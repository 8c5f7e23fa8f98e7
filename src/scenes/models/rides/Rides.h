#pragma once

#include "platform/scene/Object.h"

namespace velmora {

// Makes every ride's skins known as templates and as card pictures. Nothing is built until it is shown.
void RegisterRideModels();

namespace rides {

// Each ride comes as it was built, and with other vehicles and scenery on the same mechanism.
enum class Look { Classic, Themed };

engine::ObjectPtr PlaneRide(Look look);
engine::ObjectPtr DropTower(Look look);
engine::ObjectPtr FerrisWheel(Look look);
engine::ObjectPtr Coaster(Look look);
engine::ObjectPtr SkySwinger(Look look);
engine::ObjectPtr FortuneTeller(Look look);
engine::ObjectPtr BungeeJump(Look look);
engine::ObjectPtr Carousel(Look look);
engine::ObjectPtr SwingingShip(Look look);
engine::ObjectPtr Teacups(Look look);
engine::ObjectPtr BumperCars(Look look);
engine::ObjectPtr HauntedHouse(Look look);
engine::ObjectPtr LogFlume(Look look);
engine::ObjectPtr Rockets(Look look);
engine::ObjectPtr Balloons(Look look);

engine::ObjectPtr CoasterCart(Look look);
// The coaster brings no train of its own, so its picture needs one put on the track.
engine::ObjectPtr CoasterWithTrain(Look look);

engine::ObjectPtr Fountain();
engine::ObjectPtr Garden();

}  // namespace rides
}  // namespace velmora

#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/Object.h"

// Finding an object from outside the game, and the place on the screen where a finger would have to go for it.
namespace velmora::target {

// How near a player is to being able to touch something, from worst to best.
enum class Sight { Hidden, OffScreen, Covered, Touchable };

struct Aim {
    Sight sight = Sight::Hidden;
    engine::Vec2 point{0};              // screen pixels, y up; only when Touchable
    engine::Ref<engine::Object> cover;  // what is in the way, when Covered
};

// A path is object names joined by "/", and may leave levels out. Of several matches the one best in sight is taken,
// then the one nearest the root, then the first.
engine::Object* Find(std::string_view path);

// As opposed to the windows and the HUD. Tags and bars that stand in the park count.
bool IsInPark(const engine::Object& object);

// In the park the aim is the object's tap collider: its own, else the "Boost" one below it, else the first one active.
Aim AimAt(const engine::Object& object);

// Scrolls the object's lists, or moves the camera over it.
void BringIntoView(engine::Object& object);

}  // namespace velmora::target

#pragma once

#include <memory>

#include "platform/scene/Object.h"

// Everything that comes and goes in the park, wired up round its model: guests, boats, bubbles, staff and chests.

namespace velmora {
class Floating_Chest_Box;
class Spawner;
struct StaffData;
}  // namespace velmora

namespace velmora::park {

// A guest without its look.
engine::ObjectPtr Guest();
// Makes the templates that the pools and the piers load known by their keys.
void RegisterPopulation();

// The pools and the systems that move their contents.
Spawner& AddPopulation(engine::Object& world);
void AddStaffFigure(engine::Object& parent, std::shared_ptr<StaffData> member, engine::Vec3 position);
Floating_Chest_Box& AddChest(engine::Object& parent, engine::Vec3 position);

}  // namespace velmora::park

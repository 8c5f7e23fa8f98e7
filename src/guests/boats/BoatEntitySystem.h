#pragma once

#include "guests/boats/Boat.h"

namespace velmora {

// Moves every boat in service in one pass a frame.
class BoatEntitySystem : public engine::Component {
private:
    void Update() override {
        Boat::all.ForEach([](Boat& boat) {
            if (boat.isActive) boat.EntityUpdate();
        });
    }
};

}  // namespace velmora

#pragma once

#include "guests/emoji/GuestEmojiController.h"

namespace velmora {

// Ticks every guest's mood clock in one pass a frame.
class GuestEmojiSystem : public engine::Component {
private:
    void Update() override {
        GuestEmojiController::all.ForEach([](GuestEmojiController& controller) { controller.EntityUpdate(); });
    }
};

}  // namespace velmora

#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace velmora {

// Turns a tap on the park into one event, chosen by the most important tag under the finger. Listeners act only when
// the object is their own; `onNothingTap` carries none.
class Tap : public engine::Component {
public:
    using OnTap = engine::Event<engine::Object*>;
    static inline OnTap onEmojiTap, onFloatingChestBoxTap, onPurchaseTap, onStaffTap, onManagerTap, onBoostTap;
    static inline OnTap onNothingTap;

    // Called by the touch surface on release.
    void CheckTouch();

private:
    void Update() override;
    void DoRay(glm::vec2 screenPosition);

    // The surface's flags of the previous frame: the release that ends a drag has already cleared them.
    bool delayCheckDrag = false;
    bool delayCheckTouch = false;
};

}  // namespace velmora

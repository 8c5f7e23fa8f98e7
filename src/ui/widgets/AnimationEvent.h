#pragma once

#include <deque>

#include "platform/scene/Component.h"

namespace velmora {

// Lists of actions that an animation sets off by number.
class AnimationEvent : public engine::Component {
public:
    // Not a vector: an event that is moved leaves its handlers behind.
    std::deque<engine::Event<>> actionLists;

    void CallAnimEvent(int i) const {
        if (i >= 0 && i < std::ssize(actionLists)) actionLists[i]();
    }
};

}  // namespace velmora

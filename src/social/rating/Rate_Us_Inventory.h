#pragma once

#include "platform/scene/Event.h"

namespace engine {
class Record;
}

namespace velmora {

// How often the rating prompt was triggered and shown, and whether the player gave five stars.
struct Rate_Us_Inventory {
    static inline engine::Event<int> onPromptCountIncrease;
    static inline engine::Event<int> onShowCountIncrease;

    bool isRated = false;
    bool isFiveStarTap = false;
    int promptCount = 0;
    int showCount = 0;

    void IncreasePromptCount();
    void IncreaseShowCount();

    void Fields(engine::Record& r);
};

}  // namespace velmora

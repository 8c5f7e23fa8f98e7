#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Keeps the player's one current quest.
class QuestPanel : public engine::Component {
public:
    // Whether it is complete, and whether the player has seen that.
    static inline engine::Event<bool, bool> onQuestStateChanged;
};

}  // namespace velmora

#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

// Flashes the text of a quest as it is completed. The scene hides it again.
class QuestCompletePanel : public engine::Component {
public:
    engine::Ref<engine::Label> progressText;
    engine::Ref<engine::Object> showObj;

private:
    void Awake() override;
};

}  // namespace velmora

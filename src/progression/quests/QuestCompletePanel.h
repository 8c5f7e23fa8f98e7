#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

struct QuestData;

// Flashes the text of a quest as it is completed. The scene hides it again.
class QuestCompletePanel : public engine::Component {
public:
    engine::Wired<engine::Label> progressText{this, "progressText"};
    engine::Wired<engine::Object> showObj{this, "showObj"};

private:
    void Awake() override;

    std::shared_ptr<QuestData> shown;  // the quest whose text is up, kept to word it again in another language
};

}  // namespace velmora

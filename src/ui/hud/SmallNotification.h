#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

// The red dot on a button: a count, or "!" when there is nothing to count.
class SmallNotification : public engine::Component {
public:
    bool ignoreInTutorial = false;
    engine::Ref<engine::Label> notificationCountText;
    engine::Ref<engine::Object> objToSetActive;
    engine::Ref<engine::Object> objToSetActiveComplete;  // optional: shown in its place by SetComplete

    void SetNotification(bool isOn, int count = 0);
    void SetCount(int count) { SetNotification(count > 0, count); }
    void SetComplete();

private:
    bool IsSilenced() const;
};

}  // namespace velmora

#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

class UpgradeButton;

// The hire button on one card of the upgrade panel.
class Structure_Manager_Content : public engine::Component {
public:
    static inline engine::Event<UpgradeButton&> onUpgradeManagerContentTap;

    engine::Ref<engine::Button> btnUpgradeManager;
    engine::Ref<UpgradeButton> upgradeButton;
    engine::Ref<engine::Object> objNotHired, objHired;

    void Initialize();

private:
    void Awake() override;
};

}  // namespace velmora

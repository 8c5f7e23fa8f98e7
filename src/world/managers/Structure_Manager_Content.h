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

    engine::Wired<engine::Button> btnUpgradeManager{this, "btnUpgradeManager"};
    engine::Wired<UpgradeButton> upgradeButton{this, "upgradeButton"};
    engine::Wired<engine::Object> objNotHired{this, "objNotHired"}, objHired{this, "objHired"};

    void Initialize();

private:
    void Awake() override;
};

}  // namespace velmora

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class StructuresData;
class UI_Panel;

// The hire window, opened from a manager's figure or from an upgrade card. A manager is hired once, for coins.
class Structure_Manager : public engine::Component {
public:
    static inline engine::Event<const std::string&> onManagerBoughtUID;
    static inline engine::Event<> onManagerBought;
    // Is it gems, is it event tokens.
    static inline engine::Event<bool, bool> onNotEnoughCost;

    engine::Event<const StructuresData&> onOpen;  // for the portrait and the heading

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> txtManagerDesc{this, "txtManagerDesc"}, passiveDescComp{this, "passiveDescComp"},
        activeDescComp{this, "activeDescComp"};
    std::vector<engine::Ref<engine::Label>> txtCost;
    engine::Wired<engine::Object> objNotEnough{this, "objNotEnough"}, objEnough{this, "objEnough"},
        objHired{this, "objHired"};
    engine::Wired<engine::Button> btnNotEnough{this, "btnNotEnough"}, btnEnough{this, "btnEnough"};

private:
    void Awake() override;
    void Open(const StructuresData& structure);
    void CheckEnough();
    void OnEnoughButtonTap();

    std::string targetUID;
    SuperBigFloat cost;
};

}  // namespace velmora

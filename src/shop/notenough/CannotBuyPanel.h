#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class IAPContent;
class IAPController;
class UI_Panel;

// Answers a tap on something that costs more gems than the player has, with the first gem pack that covers the price
// and the standing offer. Any purchase closes it.
class CannotBuyPanel : public engine::Component {
public:
    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> txtTitle{this, "txtTitle"}, txtDescription{this, "txtDescription"};
    engine::Wired<IAPContent> iapContentLeftSide{this, "iapContentLeftSide"},
        iapContentRightSide{this, "iapContentRightSide"};
    engine::Ref<IAPController> iapController;

    // An empty text leaves the window's own.
    void OnShow(const std::string& title, const std::string& desc, float price);

private:
    void Awake() override;
};

// Offers the event pack to a player who is short of event tokens. Any purchase closes it.
class Cannot_Buy_Event_Currency_Panel : public engine::Component {
public:
    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<IAPContent> fixedIAPContent{this, "fixedIAPContent"};
    engine::Ref<IAPController> iapController;

    void OnShow();

private:
    void Awake() override;
};

// The standing offer of every window that says the player cannot afford something.
struct CannotBuyFixedIAPContent {
    static std::string FixedUID();
    // Marks the row as hot, wherever it is shown from now on, and puts it on the tile.
    static void Feature(std::string_view uid, IAPContent& tile, IAPController* controller);
};

}  // namespace velmora

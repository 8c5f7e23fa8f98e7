#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;

// Tells the player that a purchase failed for lack of coins, gems or event tokens.
class NotEnoughCostPopUpPanel : public engine::Component {
public:
    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Ref<engine::Label> txtNotEnough;
    engine::Ref<engine::Image> imgCurrency;

    void OnShow(bool isHardCurrency, bool isLolipopCurrency);

private:
    void Awake() override;
};

}  // namespace velmora

/*
 * Gathers the failed purchases of several sources into one panel that names the missing currency
 * and shows its icon. The events end in OnShow, which fills in the text and image before it shows
 * the panel.
 */
#include "ui/hud/NotEnoughCostPopUpPanel.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "liveops/events/Event_Shop_Content.h"
#include "platform/text/Terms.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/upgrades/UpgradeButton.h"
#include "ui/panels/UI_Panel.h"
#include "world/managers/Structure_Manager.h"
#include "world/structures/PurchaseMe.h"

namespace velmora {

void NotEnoughCostPopUpPanel::Awake() {
    UpgradeButton::onNotEnoughCost.Add(this, &NotEnoughCostPopUpPanel::OnShow);
    PurchaseMe::onNotEnoughCost.Add(this, &NotEnoughCostPopUpPanel::OnShow);
    Structure_Manager::onNotEnoughCost.Add(this, &NotEnoughCostPopUpPanel::OnShow);
    // This event carries no flags, so the event currency is given here.
    Event_Shop_Content::onNotEnoughWithVIPPack.Add(this, [this] { OnShow(false, true); });
}

void NotEnoughCostPopUpPanel::OnShow(bool isHardCurrency, bool isLolipopCurrency) {
    using Type = RewardData::RewardType;
    // The event flag is tested first and wins if both are set. With neither set, the answer is
    // coins.
    const Type lacking = isLolipopCurrency ? Type::Event : isHardCurrency ? Type::Gem : Type::Coin;
    txtNotEnough->SetText(
        engine::Term("txt_panel_not_enough_cost_00", {{"CURRENCY_NAME", Design().GetRewardName(lacking)}}));
    imgCurrency->sprite = Design().GetCurrencyIcon(lacking);
    uiPanel->Show();
}

}  // namespace velmora

/*
 * Works out from a product and the player's save what the loot box windows may offer, and feeds
 * their cooldown labels.
 */
#include "rewards/lootbox/LootBoxOffer.h"

#include "core/save/PlayerSave.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Label.h"
#include "shop/catalogue/IAPData.h"
#include "ui/text/GetTimerTextBySecond.h"

namespace velmora {

bool CanAffordBox(const IAPContentData& product) {
    // A gem cost that cannot be parsed counts as 0.
    return product.PurchaseType != IAPContentRewardData::PurchaseType::Gem ||
           Saved().hardCurrency.IsGreaterOrEqual(engine::ParseFloat(product.PurchaseCost).value_or(0));
}

int VideoOpensLeft(const IAPContentData& product) {
    // Without a saved count for this uid, the product's own Amount applies.
    const auto* left = Saved().iapAmountInventory.GetData(product.UID);
    return left ? left->amount : product.Amount;
}

void FollowVideoBoxCooldown(engine::Label& label) {
    IAPCooldownInventory::onCooldown.Add(&label, [&label](const std::string& uid, float seconds) {
        // At 0 seconds the label keeps its last text.
        if (uid == kVideoBoxUid && seconds > 0) label.SetText(GetTimerTextBySecond::ToStringFullMin(seconds));
    });
}

}  // namespace velmora

/*
 * Fills the chest window with the reward's icon and wording and pays it out on collect. It opens
 * on the prompt page or, when WatchVideoPanel reports a reward to collect, goes straight to the
 * collect page.
 */
#include "rewards/chest/FloatingChestBoxPanel_Boost.h"

#include "core/assets/AssetLoader.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/chest/ChestReward.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "rewards/chest/WatchVideoPanel.h"
#include "ui/panels/UI_Panel.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void FloatingChestBoxPanel_Boost::Awake() {
    FloatingChestBoxPanel::Awake();
    WatchVideoPanel::onCollectReward.Add(this, [this](Floating_Chest_Box& chestBox) {
        // Open goes first, for it turns back to the prompt page.
        Open(chestBox);
        SetCollected(true);
    });
}

void FloatingChestBoxPanel_Boost::Open(Floating_Chest_Box& chestBox) {
    FloatingChestBoxPanel::Open(chestBox);
    for (const auto& icon : icons) AssetLoader::LoadSprite(chest::Icon(chestBox), *icon);
    chest::DescribeOffer(chestBox, *descLocPrompt);
    chest::DescribeGain(chestBox, *descLocCollect);
    freeButton->GetObject().SetActive(false);
    uiPanel->Show();
}

void FloatingChestBoxPanel_Boost::GiveReward(const Floating_Chest_Box& chestBox) {
    using enum FloatingChestBoxOrder::Reward;
    const FloatingChestBoxOrder::Data& row = *chestBox.orderData;

    // Kinds other than these three pay nothing here, and the caller still settles the chest.
    if (row.reward == softCurrency) {
        // The income can change between calls, so the coins are computed once; the sum paid and
        // the sum sent to the display then agree.
        const SuperBigFloat coins = chest::Coins(chestBox);
        Save().GiveMeSoftCurrency(coins, true);
        onRewardSendPosition(continueButton->GetObject().Position(), coins, CurrencyType::soft, false, 0);
    } else if (row.reward == speedBooster) {
        onBoosterGet(chest::SpeedBoosterSeconds(chestBox));
    } else if (row.reward == structureBooster) {
        Saved().floatingChestBoxInventory.StartBoost(chestBox.content->uniqueID, row.GetAmountFloat(), row.duration);
    }
}

}  // namespace velmora

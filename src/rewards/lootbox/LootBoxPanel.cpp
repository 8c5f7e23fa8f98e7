/*
 * Takes a bought loot box from its arrival to the closing of its summary. OnLootBoxBought rolls
 * and grants the contents first, then starts Reveal, a coroutine that shows one card per tap, then
 * the hearts, and ends by switching to the summary. Both stages read the same stored roll, so it
 * must stay unchanged until the summary is left. From there the player collects or opens another
 * box, which comes back in through OnLootBoxBought.
 */
#include "rewards/lootbox/LootBoxPanel.h"

#include "core/assets/AssetLoader.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/support/SceneEventTrigger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rewards/lootbox/LevelUpRewardSlot.h"
#include "rewards/lootbox/LootBoxContent.h"
#include "rewards/lootbox/LootBoxOffer.h"
#include "shop/panel/IAPPanel.h"
#include "shop/tiles/IAPContent.h"
#include "ui/panels/UI_Panel.h"
#include "ui/widgets/Children.h"

namespace velmora {
namespace {

using PurchaseType = IAPContentRewardData::PurchaseType;

constexpr size_t kCardsInFirstRow = 3;

void ShowCards(LootBoxContent& card, const LootBoxRoll::Cards& won) {
    card.ParseData(Design().GetStaffData(won.uid), static_cast<float>(won.amount), won.isNew, won.isBonus);
    card.GetObject().SetActive(true);
}

void ShowHearts(LevelUpRewardSlot& slot, int hearts) {
    constexpr auto kHeart = RewardData::RewardType::Heart;
    slot.SetData(Design().GetCurrencyIcon(kHeart), true, static_cast<float>(hearts), Design().GetRewardName(kHeart));
}

}  // namespace

void LootBoxPanel::Awake() {
    FollowVideoBoxCooldown(*txtWatchAdsCooldown);
    // A refill can come while the summary is up; this swaps the cooldown for the watch button
    // without waiting for another box.
    IAPContent::onAmountRefill.Add(this, [this](const std::string& uid) {
        if (uid == kVideoBoxUid) CheckCurrencyForBuyAgain();
    });
    IAPPanel::onLootBoxBought.Add(this, &LootBoxPanel::OnLootBoxBought);
    btnSkipCurrentLootBox->onClick.Add(this, &LootBoxPanel::OnTapToSkipCurrentLootBox);
    btnBuyAgain->onClick.Add(this, &LootBoxPanel::OnOpenAgain);
    btnWatchAdsAgain->onClick.Add(this, &LootBoxPanel::OnOpenAgain);
    btnCollect->onClick.Add(this, &LootBoxPanel::OnCollect);
}

void LootBoxPanel::OnLootBoxBought(const IAPContentData& product, const std::string& price, bool isHideBuyAgain) {
    const auto box = Design().GetLootBoxData(product.ChestReward);
    // This check comes before anything is stored or granted, so a refused box leaves the running
    // one untouched.
    if (Tuning().isNotUseLootBoxSystem || !box) return;
    iapContentData = product;
    iapPrice = price;
    isAds = isHideBuyAgain;

    GenerateRewardAndGiveToPlayers(*box);
    RefreshLootBoxImage();
    txtTotalCardsInLootBox->SetText(std::to_string(roll.cards.size()));
    // Off first, so that a box which arrives in the middle of another's reveal starts shut too.
    SetAllActive({objRepeat, objFinalize}, false);
    objRepeat->SetActive(true);
    uiPanel->Show();
    // A running reveal shares roll and isWaitingForTap with the new one, so there is one handle
    // for both and the reveal is restarted, not added.
    Restart(reveal, Reveal());
}

void LootBoxPanel::GenerateRewardAndGiveToPlayers(const LootBoxData::Data& box) {
    // The roll comes before the grant because it marks a card as new by looking at the save, where
    // Grant is about to add that card.
    roll = LootBoxRoll::Of(box);
    roll.Grant();
    onSuccess();
}

void LootBoxPanel::RefreshLootBoxImage() {
    const auto art = Design().GetIAPRewardData(iapContentData.UID);
    if (!art) return;
    AssetLoader::LoadSprite(art->iconChestClose, *imgCurrentLootBoxClose);
    AssetLoader::LoadSprite(art->iconChestOpen, *imgCurrentLootBoxOpen);
}

// The first card is laid out at once, inside the shut box: the tap that opens the box only uncovers it.
engine::Routine LootBoxPanel::Reveal() {
    co_await engine::NextFrame();

    SetAllActive(objsItemsRemaining, true);
    for (size_t i = 0; i < roll.cards.size(); ++i) {
        if (i > 0) sceneEventTrigger->TriggerMe();
        objHeartReward->TurnOff();
        ShowCards(*lootBoxContent, roll.cards[i]);
        lootBoxContent->StartLerpAnimation();
        // The card on show is still counted: four cards read 4, 3, 2, 1.
        txtTotalCardsInLootBox->SetText(std::to_string(roll.cards.size() - i));
        co_await WaitForTap();
    }
    SetAllActive(objsItemsRemaining, false);

    if (roll.hearts > 0) {
        sceneEventTrigger->TriggerMe();
        lootBoxContent->GetObject().SetActive(false);
        ShowHearts(*objHeartReward, roll.hearts);
        co_await WaitForTap();
    }

    RefreshFinalizeContents();
    // This has to follow RefreshFinalizeContents, which decides whether the watch button is on.
    // The button's own flag is asked, as objFinalize is switched on only afterwards.
    if (objBuyAgainWatchAdsEnough->IsActiveSelf()) onAdsPrompt("RewardedVideo", "IAPPanel_LootBox", 0, 0);
    objRepeat->SetActive(false);
    objFinalize->SetActive(true);
}

engine::Routine LootBoxPanel::WaitForTap() {
    // Raised at the start of each wait, so a tap made before it does not skip the coming card.
    isWaitingForTap = true;
    co_await engine::Until([this] { return !isWaitingForTap; });
}

// While none of the three objects is active the box is still shut, and the tap plays the opening
// without ending the wait for the first card. Later taps move the reveal on. A box with three
// cards and no hearts therefore takes four taps to reach the summary: one to open it and one for
// each card.
void LootBoxPanel::OnTapToSkipCurrentLootBox() {
    const bool isBoxOpen = lootBoxContent->GetObject().IsActive() || imgCurrentLootBoxOpen->GetObject().IsActive() ||
                           objHeartReward->GetObject().IsActive();
    if (isBoxOpen) return OnPlayerTapSkipAnimation();
    sceneEventTrigger->TriggerMe();
}

void LootBoxPanel::RefreshFinalizeContents() {
    SetAllActive(imgsCurrencyIcon, iapContentData.PurchaseType != PurchaseType::IAP);
    for (const auto& text : txtsCost) text->SetText(iapPrice);

    for (const auto& card : lootBoxContentsFinalize) card->GetObject().SetActive(false);
    // The list needs a slot for every card, at most four: one per rarity and the bonus. With fewer
    // slots, at() throws.
    for (size_t i = 0; i < roll.cards.size(); ++i) ShowCards(*lootBoxContentsFinalize.at(i), roll.cards[i]);
    // Three cards alone fit the first row; a fourth card or any hearts need the second.
    secondRow->SetActive(roll.cards.size() > kCardsInFirstRow || roll.hearts > 0);
    objHeartRewardFinalize->TurnOff();
    if (roll.hearts > 0) ShowHearts(*objHeartRewardFinalize, roll.hearts);
    CheckCurrencyForBuyAgain();
}

// At most one of the four offers is active, and none when isAds is set. It reads only the stored
// product and the save, so it can run again at any time after a box has arrived.
void LootBoxPanel::CheckCurrencyForBuyAgain() {
    const bool isVideo = iapContentData.PurchaseType == PurchaseType::WatchVideo;
    const bool offersVideo = !isAds && isVideo;
    const bool offersPurchase = !isAds && !isVideo;
    const bool canAfford = CanAffordBox(iapContentData);
    const int opensLeft = VideoOpensLeft(iapContentData);

    objBuyAgainEnough->SetActive(offersPurchase && canAfford);
    objBuyAgainNotEnough->SetActive(offersPurchase && !canAfford);
    objBuyAgainWatchAdsEnough->SetActive(offersVideo && opensLeft > 0);
    objBuyAgainWatchAdsCooldown->SetActive(offersVideo && opensLeft <= 0);
    txtCurrentIAPAmount->SetText(std::to_string(opensLeft));
}

void LootBoxPanel::OnOpenAgain() {
    // Hearts are added up before the event, since the next box replaces the roll. If this box gave
    // 20 and the next gives 15, OnCollect sends 35 flying.
    currentHeartRewardFromOpenAgain += roll.hearts;
    // Closing also comes before the event: a box delivered during that call shows the panel again,
    // and a later Close would hide it.
    Close();
    // A copy: the next box may arrive, and replace the row, before this call returns.
    onOpenLootBoxAgain(std::string(iapContentData.UID));
}

void LootBoxPanel::OnCollect() {
    // The exchange sets the sum back to 0, so the next run starts without these hearts.
    const int hearts = roll.hearts + std::exchange(currentHeartRewardFromOpenAgain, 0);
    const engine::Vec3 position = btnCollect->GetObject().Position();
    if (hearts > 0) onRewardSendPosition(position, static_cast<float>(hearts), CurrencyType::heart, false, 0);
    Close();
}

void LootBoxPanel::Close() {
    uiPanel->Hide();
    objFinalize->SetActive(false);
}

void LootBoxPanel::ForceShowOfferWhenOpenFirstLootBox() const {
    if (!isForceShowOfferWhenOpenFirstLootBox || Saved().iapBundleBoughtInventory.IsBoughtBundle(targetToShowIAP))
        return;
    onForceShowIAPOfferWhenOpenFirstLootBox(targetToShowIAP);
}

}  // namespace velmora

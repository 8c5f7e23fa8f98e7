/*
 * Draws one booster's card from its row and the saved inventory, and handles taps on it.
 * RefreshData works out the state and stores it. The objects shown, the prompt and the tap handler
 * go by that stored value, so the card has to be refreshed when the inventory changes. A free
 * booster is granted after a video, or without one in the tutorial, and the grant leaves through
 * events; nothing here writes it to the inventory.
 */
#include "rewards/boosters/CoinBoosterContent.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/boosters/Boosters.h"
#include "ui/hud/SmallNotification.h"
#include "ui/panels/UI_Prewarm.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "ui/widgets/Children.h"

namespace velmora {

void CoinBoosterContent::Awake() {
    shopButton->onClick.Add(this, &CoinBoosterContent::OnShopButtonTap);
    engine::Terms::onLanguageChanged.Add(this, &CoinBoosterContent::RefreshData);
}

void CoinBoosterContent::Initialize(std::shared_ptr<BoosterContentData> row) {
    data = std::move(row);
    RefreshData();
}

// The order of the tests matters, because a running timer outranks where the booster comes from.
// The free booster with 30 seconds left is Active or, if those belong to its cooldown,
// CoolingDown; it is Free only once the timer is spent.
CoinBoosterContent::State CoinBoosterContent::CurrentState() const {
    const std::string& uid = data->uniqueID;
    const CoinBoosterInventory& inventory = Saved().coinBoosterInventory;
    const float timer = inventory.GetTimer(uid);

    if (!inventory.IsCooldown(uid) && (timer > 0 || timer == CoinBoosterInventory::kPermanent)) return State::Active;
    if (timer > 0) return State::CoolingDown;
    if (uid == boosters::kFree) return State::Free;
    if (uid == boosters::kEmoji || uid == boosters::kChest) return State::Found;
    return Design().IsBoosterAreInIAPShop(uid) ? State::Shop : State::Unobtainable;
}

void CoinBoosterContent::RefreshData() {
    state = CurrentState();
    const bool isFree = state == State::Free;
    const bool needsVideo = isFree && !TutorialManager::inTutorial;
    const bool isMissing = state == State::Found && !Saved().coinBoosterInventory.GetData(data->uniqueID);

    multiplierText->SetText(boosters::MultiplierText(data->data.Booster_Multiplier));
    timerActiveObj->SetActive(state == State::Active);
    stateActiveObj->SetActive(state == State::Active);
    timerCooldownObj->SetActive(state == State::CoolingDown);
    // IsUnlocked reads the stored state, which is why that is set before anything else.
    stateAvailableObj->SetActive(IsUnlocked() || state == State::Shop);
    SetAllActive(unavailableObjs, state == State::CoolingDown || isMissing);
    freeObj->SetActive(needsVideo);
    reallyFreeObj->SetActive(isFree && !needsVideo);
    shopObj->SetActive(state == State::Shop);
    smallNotification->SetNotification(isFree);
    RefreshTimer();

    // A card that is hidden or being prewarmed has not been offered to the player yet, so it
    // raises no prompt event.
    if (needsVideo && GetObject().IsActive() && !UI_Prewarm::isPrewarming) offer.Prompt();
}

void CoinBoosterContent::RefreshTimer() {
    const float timer = Saved().coinBoosterInventory.GetTimer(data->uniqueID);
    // The permanent value is a marker and not a time, so it is shown as words instead of a count.
    const std::string text = timer == CoinBoosterInventory::kPermanent
                                 ? engine::Term("txt_panel_coin_booster_content_permanent_00")
                                 : GetTimerTextBySecond::ToStringMinimal(timer);
    for (const auto& label : timerTexts) label->SetText(text);
}

void CoinBoosterContent::OnShopButtonTap() {
    // The shop is closed during the tutorial: a purchase made then would wait for it to go on, and it for the purchase.
    if (state == State::Shop && !TutorialManager::inTutorial) return onIAPShopBoosterTap();
    // The busy check comes before onWatch, which would otherwise be raised for a tap that Play
    // ignores.
    if (state != State::Free || VideoOffer::IsBusy()) return;

    const auto grant = [this] { GotThisCoinBooster(); };
    // Waive still raises the close and success events before it runs the grant.
    if (TutorialManager::inTutorial) return offer.Waive(grant);
    onWatch(data->uniqueID);
    offer.Play(grant);
}

void CoinBoosterContent::GotThisCoinBooster() {
    onRewarded(data->uniqueID);
    onGotCoinBooster(*data, data->data.Booster_Duration);
}

}  // namespace velmora

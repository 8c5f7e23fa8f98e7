/*
 * Feeds coin boosters from shops, cards, emoji, staff and offline time into the saved inventory
 * and keeps the HUD and window in step with it. A gain or expiry changes the inventory first and
 * then goes through OnInventoryChanged, which recomputes the sum, hooks the expiry events,
 * announces the sum and restarts the countdown. The countdown advances the inventory, whose expiry
 * events lead back to OnContentTimerExpired. The displays use the cached sum and shortest booster,
 * so code that adds or removes a booster must call OnInventoryChanged afterwards.
 */
#include "rewards/boosters/CoinBoosterPanel.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "guests/staff/Staff.h"
#include "liveops/events/Event_Shop_Content.h"
#include "platform/ui/Label.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/SpanTerm.h"
#include "rewards/boosters/Boosters.h"
#include "rewards/boosters/CoinBoosterContent.h"
#include "rewards/emoji/EmojiPanel.h"
#include "shop/flow/IAPFlowPanel.h"
#include "shop/panel/IAPPanel.h"
#include "ui/hud/UI_MainMenu.h"
#include "ui/panels/UI_Panel.h"
#include "ui/panels/UI_Prewarm.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "world/idle/IdleEarn.h"

namespace velmora {
namespace {

constexpr float kPermanent = CoinBoosterInventory::kPermanent;

CoinBoosterInventory& Inventory() {
    return Saved().coinBoosterInventory;
}

float WithStaffBonus(float duration) {
    // Zero and negative durations pass through unchanged, so kPermanent stays exactly -1 and still
    // meets the equality test in RefreshTopTiersBooster.
    return duration > 0 ? Design().GetCurrentStaffIncreaseCoinBoosterDurationPercent(duration) : duration;
}

std::string Describe(float multiplier, float secondsLeft, bool isInfinite) {
    const SpanTerm span(secondsLeft);
    std::string key = span.KeyFromDays("txt_panel_coin_booster_active_description");
    if (multiplier <= 0) key = "txt_panel_coin_booster_active_description_05";
    if (isInfinite) key = "txt_panel_coin_booster_active_description_04";
    return engine::Term(key, span.Params(multiplier));
}

}  // namespace

void CoinBoosterPanel::Awake() {
    UI_MainMenu::onCoinBoosterInit.Add(this, &CoinBoosterPanel::Initialize);
    IdleEarn::onCalculateOfflineTimer.Add(this, [](float seconds) { Inventory().Update(seconds); });
    IAPFlowPanel::onTriggerCoinBooster.Add(this, [this] { uiPanel->Show(); });
    engine::Terms::onLanguageChanged.Add(this, &CoinBoosterPanel::RefreshMainCoinVisualize);

    EmojiPanel::onCoinBoosterGet.Add(this, &CoinBoosterPanel::OnEmojiRewarded);
    IAPPanel::onBoosterMultiplerBought.Add(this, &CoinBoosterPanel::OnIAPBoosterBought);
    Event_Shop_Content::onBoosterMultiplerBought.Add(this,
                                                     [this](const std::string& uid) { OnIAPBoosterBought(uid, 1); });
    Staff::onCoinBoosterGet.Add(this, &CoinBoosterPanel::OnStaffRewarded);
    for (const auto& card : coinBoosterContents) {
        card->onGotCoinBooster.Add(this, &CoinBoosterPanel::OnGotCoinBooster);
        card->onIAPShopBoosterTap.Add(this, &CoinBoosterPanel::OnIAPShopBoosterTap);
    }
}

void CoinBoosterPanel::Initialize(engine::Label& timerText, engine::Label& multiplierText, engine::Object& timer,
                                  engine::Object& badge) {
    mainMenuCoinBoosterTimerText = timerText;
    mainMenuCoinBoosterMultiplierText = multiplierText;
    timerObj = timer;
    coinBoosterCombinedObj = badge;

    onUnlockFreeCoinBooster();
    OnInventoryChanged();
}

void CoinBoosterPanel::onUnlockFreeCoinBooster() {
    // The exchange yields the old flag, so the cards are refreshed here on the first call alone; a
    // HUD that announces itself again does not repeat it.
    if (!std::exchange(isFreeCoinBoosterEnable, true)) RefreshUnlockedCoinBooster();
}

void CoinBoosterPanel::OnShow() {
    CoinBoosterContent& freeCard = *coinBoosterContents.front();
    if (!UI_Prewarm::isPrewarming) Saved().unseenInventory.notificationsCoinBooster.SeenAll();
    if (TutorialManager::inTutorial || (freeCard.IsUnlocked() && !UI_Prewarm::isPrewarming)) freeCard.RefreshData();
    onShow();
}

void CoinBoosterPanel::OnIAPShopBoosterTap() {
    uiPanel->Hide();
    onIAPShopBoosterTap();
}

// Gains and expiries

void CoinBoosterPanel::OnGotCoinBooster(const BoosterContentData& row, float duration) {
    Inventory().AddBooster(row, WithStaffBonus(duration));
    for (const auto& card : coinBoosterContents) {
        if (card->data->uniqueID == row.uniqueID) card->RefreshData();
    }
    // A booster just added has no expiry listener from this panel until this call hooks it up.
    OnInventoryChanged();
}

void CoinBoosterPanel::OnEmojiRewarded(float duration) {
    OnGotCoinBooster(*Design().data.boosterData.GetData(boosters::kEmoji), duration);
}

void CoinBoosterPanel::OnFloatingChestBoxRewarded(float duration) {
    OnGotCoinBooster(*Design().data.boosterData.GetData(boosters::kChest), duration);
}

void CoinBoosterPanel::OnStaffRewarded(float multiplier, float duration, const std::string& uid) {
    Inventory().AddBooster(multiplier, WithStaffBonus(duration), uid);
    OnInventoryChanged();
}

void CoinBoosterPanel::OnIAPBoosterBought(const std::string& uid, int amount) {
    const auto row = Design().data.boosterData.GetData(uid);
    // The shops announce speed boosters in the same way.
    if (!row || row->data.Booster_Type != BoosterContentData::Data::BoosterType::Coin) return;
    // Three of a 600-second booster make 1800 seconds before the staff's bonus. A permanent one is
    // not multiplied, since -1 times 3 would give -3, which no longer equals kPermanent.
    OnGotCoinBooster(*row, row->IsPermanent() ? kPermanent : row->GetDuration() * static_cast<float>(amount));
}

void CoinBoosterPanel::OnContentTimerExpired(const std::string& uid, bool isCooldown, float currentTimer) {
    // A cooldown with time left means that the active phase has just ended, so the booster stays;
    // it is removed when the cooldown too has run out.
    if (isCooldown && currentTimer <= 0) {
        if (uid == boosters::kFree) Saved().unseenInventory.notificationsCoinBooster.Add(uid, true);
        Inventory().RemoveBooster(uid);
    }
    OnInventoryChanged();
    RefreshUnlockedCoinBooster();
}

void CoinBoosterPanel::OnInventoryChanged() {
    RefreshTopTiersBooster();
    SendMultiplierChange();
    Restart(timerCoroutine, Tick());
}

// The timers stand still while the player is choosing skins.
engine::Routine CoinBoosterPanel::Tick() {
    RefreshTimers();
    float lastestSendMultiplier = 0;
    // The remainder is carried over: frames of 0.4 seconds reach 1.2, one second is counted and
    // 0.2 remains. After a frame of 2.5 seconds two updates follow without a wait, leaving 0.5.
    // The loop ends once the inventory is empty, and the next gain starts it anew through
    // OnInventoryChanged.
    for (float counted = 0; Inventory().IsAnyActive(); counted -= 1) {
        while (counted < 1) {
            co_await engine::NextFrame();
            if (!SkinsPanel::IsSkinsSelecting()) counted += engine::Time::Delta();
        }
        Inventory().Update(0);
        RefreshTimers();
        // lastestSendMultiplier starts at 0, so after a restart the first counted second announces
        // a sum other than 0 once more.
        if (std::exchange(lastestSendMultiplier, currentMultipier) != currentMultipier) SendMultiplierChange();
    }
}

// Displays

void CoinBoosterPanel::RefreshTopTiersBooster() {
    currentMultipier = Save().GetActiveCoinBoosterMultiplier();
    m_LowestTimerData = nullptr;
    for (const auto& booster : Inventory().data) {
        // This runs again at each inventory change, so the old subscription is dropped before the
        // new one is added; a leftover would handle one expiry twice.
        booster->ResetDelegate();
        booster->onTimerExpired.Add(this, &CoinBoosterPanel::OnContentTimerExpired);

        // With timers of 120, -1 and 45 seconds the last is chosen; without this test the
        // permanent booster's -1 would count as the lowest.
        if (booster->isCooldown || booster->currentTimer == kPermanent) continue;
        if (!m_LowestTimerData || booster->currentTimer < m_LowestTimerData->currentTimer) m_LowestTimerData = booster;
    }
}

void CoinBoosterPanel::RefreshMainCoinVisualize() {
    // timerObj stands for all the HUD's widgets, which Initialize sets together. A change of
    // language can call this before then.
    if (!timerObj) return;

    const float secondsLeft = m_LowestTimerData ? m_LowestTimerData->currentTimer : 0;
    // No timed booster but a sum above 0 means that the time has no end: the window's timer text
    // is emptied, and the HUD's timer is hidden because secondsLeft is 0.
    const bool isInfinite = !m_LowestTimerData && currentMultipier > 0;
    const std::string multiplier = boosters::MultiplierText(currentMultipier);

    currentMultipierText->SetText(multiplier);
    currentMultipierTimerText->SetText(isInfinite ? "" : GetTimerTextBySecond::ToStringMinimal(secondsLeft));
    fullCurrentMultipierTimerText->SetText(Describe(currentMultipier, secondsLeft, isInfinite));

    mainMenuCoinBoosterMultiplierText->SetText(multiplier);
    mainMenuCoinBoosterTimerText->SetText(GetTimerTextBySecond::ToStringFullMin(secondsLeft));
    timerObj->SetActive(secondsLeft > 0);
}

void CoinBoosterPanel::RefreshUnlockedCoinBooster() {
    for (const auto& card : coinBoosterContents) {
        card->RefreshData();
        if (card->data->uniqueID == boosters::kFree && card->IsUnlocked()) {
            Saved().unseenInventory.notificationsCoinBooster.Add(boosters::kFree, false);
        }
    }
}

void CoinBoosterPanel::RefreshTimers() {
    for (const auto& card : coinBoosterContents) card->RefreshTimer();
    RefreshMainCoinVisualize();
}

void CoinBoosterPanel::SendMultiplierChange() {
    onCoinBoosterMultiplierValueChange(currentMultipier);
    if (coinBoosterCombinedObj) coinBoosterCombinedObj->SetActive(currentMultipier > 0);
}

}  // namespace velmora

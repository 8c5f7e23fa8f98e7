/*
 * Connects the HUD to the rest of the game: Awake subscribes to the events, and the handlers then
 * redraw from the save. The world arrives later through onWorldSpawned, which also makes the first
 * full refresh. The counters take two paths: wallet changes move them by Increase or Decrease,
 * while RestartCounters initializes them again from the balances. The idle income is summed either
 * at once or through a restartable routine, and the sum is skipped as long as there is no world.
 */
#include "ui/hud/UI_MainMenu.h"

#include "core/Data.h"
#include "core/network/No_Internet_Panel.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "core/support/Utils.h"
#include "devtools/cheats/DebugPanel.h"
#include "guests/emoji/Emoji.h"
#include "platform/text/Terms.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/InvestButton.h"
#include "progression/upgrades/UpgradePanel.h"
#include "rewards/boosters/CoinBoosterPanel.h"
#include "ui/counters/Currency_Lerp.h"
#include "ui/hud/AutoSetActiveTimer.h"
#include "ui/hud/SmallNotification.h"
#include "ui/panels/UIController.h"
#include "ui/panels/UI_Panel.h"
#include "world/World.h"
#include "world/managers/Structure_Manager_Effect.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

constexpr float kStaffHintSeconds = 3;
constexpr float kLockPopUpSeconds = 2;

}  // namespace

void UI_MainMenu::Awake() {
    GameController::onWorldSpawned.Add(this, &UI_MainMenu::OnWorldSpawned);
    SkinsPanel::onPause.Add(this, &UI_MainMenu::SetSkinMode);
    SkinsPanel::onFocus.Add(this, [this](const engine::Object* focus) {
        // A null focus that comes when no skin is being selected is ignored. Otherwise it would
        // switch the top bar off again after SetSkinMode had brought it back.
        if (focus || SkinsPanel::IsSkinsSelecting()) widgetTop->SetEnabled(focus != nullptr);
    });
    WireButtons();
    FollowWallets();
    FollowIdleIncome();
    FollowBadges();
    FollowEvents();
}

void UI_MainMenu::Start() {
    // The argument is a delay in seconds, not a multiplier, so the first sum comes one second
    // after the start. It runs outside receivedMultiplierChangerCoroutine, and a
    // RefreshIdleIncomeSoon during that second does not replace it.
    Run(ReceivedMultiplierChange(1));
}

void UI_MainMenu::OnWorldSpawned(World& spawned) {
    world = spawned;
    // A new game is seeded after the load, so the counters start again from what the wallets hold now.
    RestartCounters();
    onCoinBoosterInit(*txtCoinBoosterTimeLeft, *txtCoinBoosterMultiplier, *objCoinBoosterTimerHolder,
                      *objCoinBoosterCombined);
    RefreshStaffButton();
    RefreshSkinBadge();
    RefreshCoinBoosterBadge();
    objInviteFriends->SetActive(false);
    RefreshEventState();
    RefreshQuestButton();
    RefreshSkinButton();
}

void UI_MainMenu::SetSkinMode(bool isOn) {
    for (const auto& side : {widgetTop, widgetBottom, widgetRight, widgetLeft}) side->SetEnabled(!isOn);
    RefreshSkinBadge();
}

// Buttons

void UI_MainMenu::WireButtons() {
    btnUpgrade->onClick.Add(this, [this] {
        SeeUpgrades();
        onUpgradeButtonTap();
    });
    btnQuest->onClick.Add(this, [this] {
        Saved().questInventory.isMainMenuNotificationSeen = true;
        panelQuest->Show();
        smallNotificationQuest->SetNotification(false);
    });
    btnCoinBooster->onClick.Add(this, &UI_MainMenu::OnCoinBoosterTap);
    btnSkin->onClick.Add(this, &UI_MainMenu::OnSkinTap);
    btnIAP->onClick.Add(this, &UI_MainMenu::OnShopTap);
    btnStaff->onClick.Add(this, &UI_MainMenu::OnStaffTap);
    btnEvent->onClick.Add(this, &UI_MainMenu::OnEventTap);
    btnSetting->onClick.Add(this, [] { onSettingBtnTap(); });
    btnInviteFriends->onClick.Add(this, [] { onInviteFriendsBtnTap(); });
    // Closing the panel marks the upgrades seen once more, which covers those added while it was
    // open.
    panelUpgrade->OnTurnOff.Add(this, &UI_MainMenu::SeeUpgrades);
}

// The number on the dot does not come from the list marked here. LateUpdate asks upgradePanel for
// it after the request below.
void UI_MainMenu::SeeUpgrades() {
    Saved().unseenInventory.notificationsUpgrade.SeenAll();
    RefreshUpgradeNotification();
}

void UI_MainMenu::OnCoinBoosterTap() {
    // `current` is read only when inTutorial is true. Outside the tutorial, the one condition left
    // is that no panel is open.
    const bool isTooEarly = TutorialManager::inTutorial && TutorialManager::current->towerIsLock();
    if (isTooEarly || !UI_Panel::IsNoPanelOpen()) return;
    panelCoinBooster->Show();
    RefreshCoinBoosterBadge();
}

void UI_MainMenu::OnSkinTap() {
    if (objSkinLocked->IsActiveSelf()) {
        return ShowLockPopUp(*autoSetActiveTimerSkinPopUp, *txtSkinLockedPopUp,
                             engine::Term("txt_panel_main_menu_skin_unlock_at_prestige_lv_00"));
    }
    smallNotificationSkin->SetNotification(false);
    panelSkin->Show();
    SkinsPanel::SetSkinsSelecting(true);
}

void UI_MainMenu::OnShopTap() {
    // Without a connection the tap ends here, so the shop stays closed and its badge is not
    // recounted.
    if (!Utils::HasInternet()) return No_Internet_Panel::Instance->OnNoInternet();
    panelIAP->Show();
    RefreshShopBadge();
}

void UI_MainMenu::OnStaffTap() {
    // Taps share one handle, so a second tap starts the hint's time again. With taps at 0 and 2
    // seconds the hint goes at 5, where two separate routines would have hidden it at 3.
    if (!Save().IsStaffUnlocked()) return Restart(timer_staffInfo, ShowStaffHint());
    panelStaff->Show();
    smallNotificationStaff->SetNotification(false);
}

engine::Routine UI_MainMenu::ShowStaffHint() {
    staffLockInfo->SetActive(true);
    co_await engine::Seconds(kStaffHintSeconds);
    staffLockInfo->SetActive(false);
}

void UI_MainMenu::ShowLockPopUp(AutoSetActiveTimer& popUp, engine::Label& label, std::string_view text) {
    label.SetText(text);
    popUp.GetObject().SetActive(true);
    popUp.StartSetActiveTimer(kLockPopUpSeconds, false);
}

// Counters

void UI_MainMenu::FollowWallets() {
    using MathType = SuperBigFloat::MathType;
    PlayerData& saved = Saved();
    saved.softCurrency.onChangeValue.Add(this, [this](const auto& balance, const auto& change, MathType how) {
        // The two calls take different figures: Decrease gets the new balance, Increase the amount
        // gained. With 100 coins, spending 30 passes 70, while earning 30 passes 30.
        how == MathType::minus ? currencyLerpSoft->Decrease(balance) : currencyLerpSoft->Increase(change);
        RefreshUpgradeNotification();
    });

    // A mood's coins neither announce themselves nor fly.
    Emoji::onRewardSendPosition.Add(this, [this](const auto&, const SuperBigFloat& coins, auto&&...) {
        currencyLerpSoft->Increase(coins);
        RefreshUpgradeNotification();
    });

    // Gains in the other currencies arrive with their flying coins.
    const auto followSpending = [this](Currency& wallet, Currency_Lerp& counter) {
        // `counter` refers to the Currency_Lerp object itself and not to a local, so the handler
        // can use it after FollowWallets has returned, for as long as that object lives.
        wallet.onChangeValue.Add(this, [&counter](const auto& balance, const auto&, MathType how) {
            if (how == MathType::minus) counter.Decrease(balance);
        });
    };
    followSpending(saved.hardCurrency, *currencyLerpHard);
    followSpending(saved.heartCurrency, *currencyLerpHeart);
    followSpending(saved.eventCurrency, *currencyLerpEvent);

    Save().onLoaded.Add(this, &UI_MainMenu::RestartCounters);
    DebugPanel::onCheatEarningCurrency.Add(this, &UI_MainMenu::RestartCounters);
    CoinBoosterPanel::onCoinBoosterMultiplierValueChange.Add(this, &UI_MainMenu::RestartCounters);
    // The handlers above answer losses alone. A gain from a structure has to be read from the
    // wallet here, or the counter would not follow it.
    Structures::onHardCurrencyGained.Add(this, [this] { currencyLerpHard->Initialize(Saved().hardCurrency); });
    Structures::onEventCurrencyGained.Add(this, [this] { currencyLerpEvent->Initialize(Saved().eventCurrency); });
}

void UI_MainMenu::RestartCounters() {
    currencyLerpSoft->Initialize(Saved().softCurrency);
    currencyLerpHard->Initialize(Saved().hardCurrency);
    currencyLerpHeart->Initialize(Saved().heartCurrency);
    currencyLerpEvent->Initialize(Saved().eventCurrency);
}

// Idle income

void UI_MainMenu::FollowIdleIncome() {
    // These handlers sum at once, so whoever raises the events must have updated the earnings
    // beforehand.
    GameController::onCheckIdleEarning.Add(this, &UI_MainMenu::SumUpIdleEarnToShow);
    UpgradePanel::onUpgrade.Add(this, &UI_MainMenu::SumUpIdleEarnToShow);
    Structures::onPurchaseSuccess.Add(this, &UI_MainMenu::SumUpIdleEarnToShow);
    engine::Terms::onLanguageChanged.Add(this, &UI_MainMenu::SumUpIdleEarnToShow);

    // These are raised before the figures they change have settled.
    CoinBoosterPanel::onCoinBoosterMultiplierValueChange.Add(this, &UI_MainMenu::RefreshIdleIncomeSoon);
    Structure_Manager_Effect::onManagerStartEffect.Add(this, &UI_MainMenu::RefreshIdleIncomeSoon);
    Structure_Manager_Effect::onManagerEndEffect.Add(this, &UI_MainMenu::RefreshIdleIncomeSoon);
    InvestButton::onInvestUpgrade.Add(this, &UI_MainMenu::RefreshIdleIncomeSoon);
}

// A burst of these events ends in one sum, because each restart replaces the routine that is still
// waiting.
void UI_MainMenu::RefreshIdleIncomeSoon() {
    Restart(receivedMultiplierChangerCoroutine, ReceivedMultiplierChange(0));
}

engine::Routine UI_MainMenu::ReceivedMultiplierChange(float delay) {
    co_await engine::Seconds(delay);
    SumUpIdleEarnToShow();
}

void UI_MainMenu::SumUpIdleEarnToShow() {
    if (!world) return;
    const SuperBigFloat income = world->GetIdleEarning(true);
    // The feedback plays for a new high alone. With a cache of 500, a drop to 450 and the return
    // to 500 change the text silently, and 501 plays it. The cache is not lowered on a drop, so
    // the end of a temporary boost does not make the usual income look like progress.
    if (income > idleEarningCache) {
        idleEarningFeedback->Show();
        idleEarningCache = income;
    }
    txtIdleEarning->SetParam("IDLE_EARN", income.ToString());
}

}  // namespace velmora

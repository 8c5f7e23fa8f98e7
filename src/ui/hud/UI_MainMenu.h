/*
 * Declares the HUD component whose methods are spread over three sources: counters and buttons,
 * badges, and the server event. They meet in a few private fields. `world` stays empty until a
 * world spawns, the upgrade flag carries a request to LateUpdate, and the two event flags are set
 * while an event is being chosen and read afterwards by the event display and its badge. The
 * public references have to be assigned before Awake, which uses many of them without a check.
 */
#pragma once

#include "core/numbers/SuperBigFloat.h"
#include "liveops/events/ServerEventInfo.h"
#include "platform/scene/Component.h"

namespace engine {
// Names are enough here, since these types are held through Ref or passed by reference. The
// sources that call their members include the full headers.
class Button;
class Canvas;
class Label;
}  // namespace engine

namespace velmora {

class AutoSetActiveTimer;
class Currency_Lerp;
class SmallNotification;
class UIController;
class UI_Panel;
class UpgradePanel;
class World;

// The permanent layer over the park: the counters, the idle income and the buttons that lead to every feature.
// It mostly listens. Its badges hold no state: each refresh counts afresh from the save.
class UI_MainMenu : public engine::Component {
public:
    // Static, so a listener can subscribe without having the menu at hand.
    static inline engine::Event<> onUpgradeButtonTap, onSettingBtnTap, onInviteFriendsBtnTap, onEventBtnTap;
    static inline engine::Event<> onParkLevelUpButtonTap;
    // Hands over the time-left text, the multiplier text, the timer's holder and the combined badge.
    static inline engine::Event<engine::Label&, engine::Label&, engine::Object&, engine::Object&> onCoinBoosterInit;

    engine::Ref<engine::Canvas> widgetTop, widgetBottom, widgetRight, widgetLeft;
    engine::Ref<UI_Panel> panelUpgrade, panelCoinBooster, panelQuest, panelSkin, panelIAP, panelStaff;
    // Supplies the number for the upgrade dot, while panelUpgrade is the window whose closing is
    // watched.
    engine::Ref<UpgradePanel> upgradePanel;
    engine::Ref<engine::Button> btnUpgrade, btnCoinBooster, btnQuest, btnSkin, btnStaff, btnIAP, btnSetting,
        btnInviteFriends, btnEvent;
    engine::Ref<engine::Object> objInviteFriends;

    engine::Ref<Currency_Lerp> currencyLerpSoft, currencyLerpHard, currencyLerpHeart, currencyLerpEvent;
    engine::Ref<engine::Label> txtIdleEarning;
    engine::Ref<UIController> idleEarningFeedback;

    engine::Ref<engine::Label> txtCoinBoosterTimeLeft, txtCoinBoosterMultiplier;
    engine::Ref<engine::Object> objCoinBoosterTimerHolder, objCoinBoosterCombined;

    engine::Ref<SmallNotification> smallNotificationIAP, smallNotificationQuest, smallNotificationStaff,
        smallNotificationSkin, smallNotificationCoinBooster, smallNotificationUpgrade, smallNotificationEvent;

    // objSkinLocked and objEventLocked also serve as state: the tap handlers ask whether they are
    // active to choose between the pop-up and the feature.
    engine::Ref<engine::Object> staffLocker, staffLockInfo, objSkinLocked, objEventLocked;
    engine::Ref<engine::Label> txtSkinLockedPopUp, txtEventLockedPopUp;
    engine::Ref<AutoSetActiveTimer> autoSetActiveTimerSkinPopUp, autoSetActiveTimerEventPopUp;

    engine::Ref<engine::Object> objEventMain, objEventTimerHolder;
    // The two lists are not active together: the first needs an event that is not in its buy time,
    // the second needs the buy time.
    std::vector<engine::Ref<engine::Object>> objEventNextEventStartAt, objEventInProgress;
    engine::Ref<engine::Label> txtEventUnlockAt, txtEventStartAt, txtEventTimeLeft;

    void OnUpgradeFullButtonTap() { onParkLevelUpButtonTap(); }
    // Recounts at the end of the frame, however often it is asked.
    void RefreshUpgradeNotification() { tryRefreshUpgrade = true; }

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // UI_MainMenu.cpp
    void WireButtons();
    void FollowWallets();
    void FollowIdleIncome();
    void OnWorldSpawned(World& spawned);
    void OnCoinBoosterTap();
    void OnSkinTap();
    void OnShopTap();
    void OnStaffTap();
    void SeeUpgrades();
    void SetSkinMode(bool isOn);
    void RestartCounters();
    void SumUpIdleEarnToShow();
    void RefreshIdleIncomeSoon();
    engine::Routine ReceivedMultiplierChange(float delay);
    engine::Routine ShowStaffHint();
    static void ShowLockPopUp(AutoSetActiveTimer& popUp, engine::Label& label, std::string_view text);

    // UI_MainMenuBadges.cpp
    void FollowBadges();
    void RefreshShopBadge();
    void RefreshCoinBoosterBadge();
    void RefreshSkinBadge();
    void RefreshSkinButton();
    void RefreshQuestButton();
    void RefreshStaffButton();

    // UI_MainMenuEvent.cpp
    void FollowEvents();
    void RefreshEventState();
    // More than a lookup, as it also sets the two flags below. The pointer leads into
    // serverEventInfos and is valid until that list is filled again; it is null when the list is
    // empty.
    const ServerEventInfo* FindCurrentEvent(std::int64_t now);
    void ShowEventDates(const ServerEventInfo* event, std::int64_t now);
    void RefreshEventBadge();
    void OnEventTap();

    engine::Ref<World> world;
    SuperBigFloat idleEarningCache;  // the highest shown so far
    bool tryRefreshUpgrade = false;
    // The pending idle sum, kept so that a newer request can replace it.
    engine::RoutineHandle receivedMultiplierChangerCoroutine;
    // The running staff hint, kept so that a new tap can restart it and an unlock can stop it.
    engine::RoutineHandle timer_staffInfo;

    // A copy in the order received. The order matters, because the first match wins.
    std::vector<ServerEventInfo> serverEventInfos;
    bool isEventTime = false;     // announced
    bool isEventBuyTime = false;  // live
};

}  // namespace velmora

/*
 * Runs the event window: picks the event when the list arrives, opens the window while that event
 * is live, switches its two tabs and counts down the time left. RefreshEventInfo is the hub: it
 * rebuilds the cards, updates the shared isInEventTime and eventId, announces them through
 * onInitialized and restarts the countdown. It needs currentEvent to be set, which its callers
 * check or, for a language change, infer from the window being open. Badges live in the save's
 * unseenInventory, and showing a tab or closing the window marks them as seen.
 */
#include "liveops/events/Event_Panel.h"

#include "core/save/PlayerSave.h"
#include "devtools/cheats/DebugPanel.h"
#include "liveops/events/EventService.h"
#include "liveops/events/Event_Achievements_Content.h"
#include "liveops/events/Event_Controller.h"
#include "liveops/events/Event_End_Panel.h"
#include "liveops/events/Event_Shop_Content.h"
#include "liveops/events/Event_Tutorial_Panel.h"
#include "platform/host/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shop/panel/IAPPanel.h"
#include "ui/hud/SmallNotification.h"
#include "ui/hud/UI_MainMenu.h"
#include "ui/panels/UI_Panel.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "ui/widgets/Children.h"

namespace velmora {
namespace {

// Counts to the start of the next UTC day: 5400 at 22:30:00, and a full 86400, not 0, at midnight
// itself.
float SecondsToUtcMidnight() {
    const engine::DateTime now = engine::Clock::UtcNow();
    return static_cast<float>(engine::SecondsBetween(now, floor<std::chrono::days>(now) + std::chrono::days(1)));
}

}  // namespace

void Event_Panel::Awake() {
    Event_Controller::onEventInit.Add(this, &Event_Panel::Event_Controller_onEventInit);
    UI_MainMenu::onEventBtnTap.Add(this, [this] {
        ChooseTab(Tab::Achievements);
        OpenIfLive();
    });
    Event_Tutorial_Panel::onEventTutorialClose.Add(this, &Event_Panel::OnEventTutorialPanelClose);
    // With the tokens gone, so are the badges of what they could buy.
    Event_End_Panel::onEventEndPanelClose.Add(this, [] { onEventNotificationSeen(); });
    uiPanel->OnTurnOff.Add(this, &Event_Panel::UiPanel_OnTurnOff);

    btnEvtAchievements->onClick.Add(this, [this] { ChooseTab(Tab::Achievements); });
    btnEvtShop->onClick.Add(this, [this] { ChooseTab(Tab::Shop); });
    btnInfo->onClick.Add(this, [] { onInfoButtonTap(); });

    Event_Achievements_Content::onClaim.Add(this, [this] {
        CreateAchievementsContent();
        // The tokens were paid silently, so the prices have not heard of them.
        RedrawShop();
    });
    Event_Shop_Content::onClaim.Add(this, &Event_Panel::Event_Shop_Content_onClaim);
    DebugPanel::onCheatResetEventAchievements.Add(this, &Event_Panel::CreateAchievementsContent);
    // Any purchase rebuilds both tabs, since it may have been the bundle, whose tile must then go.
    IAPPanel::onIAPBoughtSuccess.Add(this, &Event_Panel::CreateContent);
    IAPCountdownInventory::onExpired.Add(this, [this](const std::string& uid) {
        if (uid == kVipBundle) CreateShopContent();
    });
    engine::Terms::onLanguageChanged.Add(this, [this] {
        // A closed window needs nothing here, because OpenIfLive refreshes before it shows.
        if (uiPanel->IsShown()) RefreshEventInfo();
    });
}

bool Event_Panel::HasVipBundle() {
    return Saved().iapBundleBoughtInventory.IsBoughtBundle(kVipBundle);
}

void Event_Panel::Event_Controller_onEventInit(const std::vector<ServerEventInfo>& events) {
    if (events.empty()) return;
    Event_Controller::Choose(currentEvent);

    // Before the cards are built, so that the day's new achievements count from the start.
    const bool isNewDay = Saved().eventInventory.ResetDaily();
    if (!currentEvent) return;
    RefreshEventInfo();
    // Must follow RefreshEventInfo, which sets the eventId used as the badge's key.
    if (isNewDay) Saved().unseenInventory.notificationEvent.Add(eventId, false);
}

void Event_Panel::RefreshEventInfo() {
    const std::int64_t now = EventService::Instance->GetNowServerTime();
    totalTimeLeft = static_cast<float>(currentEvent->EndTime - now);
    ShowTimeLeft();
    txtResetIn->SetParam("RESET_IN", GetTimerTextBySecond::ToStringFullMin(SecondsToUtcMidnight()));
    CreateContent();

    // Looks at the start only, and in the very second of StartBuyTime it is still false.
    isInEventTime = currentEvent->StartBuyTime < now;
    if (isInEventTime) Saved().dtEventEnd = engine::DateTimeText(engine::FromUnixSeconds(currentEvent->EndTime));
    eventId = std::to_string(currentEvent->EventId);
    onInitialized();
    Restart(timeLeftCoroutine, CountTimeLeft());
}

void Event_Panel::ShowTimeLeft() {
    txtTimeLeft->SetText(GetTimerTextBySecond::ToStringMinimal(totalTimeLeft));
}

engine::Routine Event_Panel::CountTimeLeft() {
    while (totalTimeLeft > 0) {
        co_await engine::Seconds(1);
        // No seconds are counted in the background, so the server's clock has the last word.
        const auto byTheServer = static_cast<float>(currentEvent->EndTime - EventService::Instance->GetNowServerTime());
        // The smaller value wins: with 100 left and 30 seconds spent in the background, the server
        // may say 69, which beats 99. Clamping at 0 ends the loop after one last
        // onEventTimeLeftCount(0).
        totalTimeLeft = std::max(0.0f, std::min(totalTimeLeft - 1, byTheServer));
        onEventTimeLeftCount(totalTimeLeft);
        ShowTimeLeft();
    }
}

void Event_Panel::OpenIfLive() {
    if (!Saved().isSeenEventTutorial || !Event_Controller::IsEventSystemOn()) return;
    if (!currentEvent || !currentEvent->IsLive(EventService::Instance->GetNowServerTime())) return;
    RefreshEventInfo();
    uiPanel->Show();
}

void Event_Panel::OnEventTutorialPanelClose(bool isFromStartGame) {
    // ShowTab and not ChooseTab, so that lastChosenTab keeps the player's earlier choice for the
    // test below.
    ShowTab(Tab::Achievements);
    OpenIfLive();
    if (isFromStartGame || lastChosenTab == Tab::Shop) ChooseTab(Tab::Shop);
}

void Event_Panel::ChooseTab(Tab tab) {
    lastChosenTab = tab;
    ShowTab(tab);
}

void Event_Panel::ShowTab(Tab tab) {
    SetAllActive(objsEvtAchievements, tab == Tab::Achievements);
    SetAllActive(objsEvtShop, tab == Tab::Shop);

    UnseenInventory& unseen = Saved().unseenInventory;
    (tab == Tab::Shop ? unseen.notificationEventShop : unseen.notificationEvent).SeenAll();
    onEventNotificationSeen();
    RefreshNotificationCount();
}

void Event_Panel::UiPanel_OnTurnOff() {
    Saved().unseenInventory.notificationEvent.SeenAll();
    Saved().unseenInventory.notificationEventShop.SeenAll();
    onEventNotificationSeen();
}

void Event_Panel::Event_Shop_Content_onClaim() {
    RedrawShop();
    // RedrawShop has just added badges for the levels that can be bought now. The claim was made
    // in the shop itself, so they are marked as seen and the count is drawn again.
    Saved().unseenInventory.notificationEventShop.SeenAll();
    RefreshNotificationCount();
}

void Event_Panel::RefreshNotificationCount() {
    shopNoti->SetCount(Saved().unseenInventory.notificationEventShop.GetUnseenCount());
}

}  // namespace velmora

/*
 * Chooses the server event to present and draws its button, dates and badge. Event_Controller
 * delivers the list, and RefreshEventState has FindCurrentEvent pick from it and set the two phase
 * flags that the drawing and the badge then read. The phase is judged by server time at the moment
 * of a refresh, so passing a start or end time changes nothing until the next one. Between
 * refreshes Event_Panel's count keeps the time-left text moving.
 */
#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "liveops/events/EventService.h"
#include "liveops/events/Event_Achievements_Content.h"
#include "liveops/events/Event_Controller.h"
#include "liveops/events/Event_News_Panel.h"
#include "liveops/events/Event_Panel.h"
#include "liveops/events/Event_Shop_Content.h"
#include "platform/text/Terms.h"
#include "platform/ui/Label.h"
#include "ui/counters/Currency_Lerp.h"
#include "ui/hud/AutoSetActiveTimer.h"
#include "ui/hud/SmallNotification.h"
#include "ui/hud/UI_MainMenu.h"
#include "ui/text/GetDateText.h"
#include "ui/text/GetTimerTextBySecond.h"

namespace velmora {
namespace {

std::string UnlockText(std::string_view term) {
    return engine::Term(term, {{"LV_REQ", static_cast<int>(Tuning().eventLvReq)}});
}

}  // namespace

void UI_MainMenu::FollowEvents() {
    Event_Controller::onEventInit.Add(this, [this](const auto& events) {
        // Copied, because a later language change refreshes from this list long after the event's
        // argument is gone.
        serverEventInfos.assign(events.begin(), events.end());
        RefreshEventState();
    });
    engine::Terms::onLanguageChanged.Add(this, &UI_MainMenu::RefreshEventState);
    Event_Panel::onEventTimeLeftCount.Add(
        this, [this](float seconds) { txtEventTimeLeft->SetText(GetTimerTextBySecond::ToStringMin(seconds)); });

    Event_Achievements_Content::onClaimAble.Add(this, &UI_MainMenu::RefreshEventBadge);
    Event_Shop_Content::onClaimAble.Add(this, &UI_MainMenu::RefreshEventBadge);
    Event_Panel::onEventNotificationSeen.Add(this, [this] {
        RefreshEventBadge();
        currencyLerpEvent->Initialize(Saved().eventCurrency);
    });
    Event_News_Panel::onEventNewsPanelClose.Add(this, [this] {
        // Closing the news leads straight on to the event, as if its button had been tapped. The
        // lock is checked first, since OnEventTap would answer it with the pop-up.
        if (!objEventLocked->IsActiveSelf()) OnEventTap();
    });
}

void UI_MainMenu::RefreshEventState() {
    const bool isLocked = Tuning().isNotUseEventSystem;
    // The service is asked for the time only when there are events. The zero is never compared
    // with anything, as the loop in FindCurrentEvent has no rows then.
    const std::int64_t now = serverEventInfos.empty() ? 0 : EventService::Instance->GetNowServerTime();
    // Has to come before the lines below, which read the flags it sets.
    const ServerEventInfo* event = FindCurrentEvent(now);

    objEventLocked->SetActive(isLocked);
    objEventMain->SetActive(isEventTime);
    objEventTimerHolder->SetActive(isEventTime && !isLocked);
    for (const auto& object : objEventNextEventStartAt) object->SetActive(event && !isEventBuyTime);
    for (const auto& object : objEventInProgress) object->SetActive(isEventBuyTime);
    txtEventUnlockAt->SetText(UnlockText("txt_panel_main_menu_event_unlock_at_00"));
    ShowEventDates(event, now);
    RefreshEventBadge();
}

// The first event that is live or announced; failing that the last of the list. The buy flag keeps its value until
// an event matches again: an event that has just ended leaves it set, which is harmless because the whole button
// hides with `isEventTime` and the badge asks for both.
const ServerEventInfo* UI_MainMenu::FindCurrentEvent(std::int64_t now) {
    isEventTime = false;
    for (const ServerEventInfo& event : serverEventInfos) {
        // Both bounds are exclusive. With StartTime 100, StartBuyTime 200 and EndTime 300, a time
        // of 150 is announced, 200 is still announced, 250 is live and 300 matches nothing.
        if (event.StartBuyTime < now && now < event.EndTime) {
            isEventTime = isEventBuyTime = true;
            // Entered before RefreshEventBadge counts, so that an event just found live can appear
            // in the number.
            Saved().unseenInventory.notificationEvent.Add(std::to_string(event.EventId), false);
            return &event;
        }
        if (event.StartTime < now && now < event.EndTime) {
            isEventTime = true;
            isEventBuyTime = false;
            return &event;
        }
    }
    return serverEventInfos.empty() ? nullptr : &serverEventInfos.back();
}

void UI_MainMenu::ShowEventDates(const ServerEventInfo* event, std::int64_t now) {
    if (!event) {
        txtEventStartAt->SetText("");
        txtEventTimeLeft->SetText("");
        return;
    }
    // The date shown is the start of the buy time, not that of the announcement.
    const auto start = engine::CalendarOf(GetDateText::UnixTimeStampToDateTime(event->StartBuyTime));
    txtEventStartAt->SetText(fmt::format("{}/{}", GetDateText::GetMonthNumberByInt(start.month), start.day));
    // The last event of the list can already be over, which makes this negative.
    // objEventTimerHolder is inactive in that case, because isEventTime is false.
    txtEventTimeLeft->SetText(GetTimerTextBySecond::ToStringMin(static_cast<float>(event->EndTime - now)));
}

void UI_MainMenu::RefreshEventBadge() {
    const UnseenInventory& unseen = Saved().unseenInventory;
    const int count = unseen.notificationEvent.GetUnseenCount() + unseen.notificationEventShop.GetUnseenCount();
    // Entries left unseen from an earlier event stay in the save, so outside the buy time the
    // count is forced to 0, which turns the dot off.
    const bool isLive = isEventTime && isEventBuyTime && !Tuning().isNotUseEventSystem;
    smallNotificationEvent->SetCount(isLive ? count : 0);
}

void UI_MainMenu::OnEventTap() {
    if (objEventLocked->IsActiveSelf()) {
        return ShowLockPopUp(*autoSetActiveTimerEventPopUp, *txtEventLockedPopUp,
                             UnlockText("txt_panel_event_unlock_at_desc_00"));
    }
    // Shop entries are not marked here and still count towards the badge at its next refresh.
    Saved().unseenInventory.notificationEvent.SeenAll();
    onEventBtnTap();
}

}  // namespace velmora

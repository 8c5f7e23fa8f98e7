/*
 * Shows the dates of the chosen event, either as coming soon or as live. Event_Controller's
 * onEventInit leads to the choice of currentEvent, and Show does nothing until that holds a value.
 * A tap on the main menu's event button opens the panel only for an event that is coming soon,
 * while the start sequence's trigger calls Show directly and can open either form.
 */
#include "liveops/events/Event_News_Panel.h"

#include "liveops/events/EventService.h"
#include "liveops/events/Event_Controller.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "ui/hud/UI_MainMenu.h"
#include "ui/panels/UI_Panel.h"
#include "ui/text/GetDateText.h"

namespace velmora {
namespace {

std::string MonthAndDay(std::int64_t unixSeconds) {
    const engine::Calendar date = engine::CalendarOf(GetDateText::UnixTimeStampToDateTime(unixSeconds));
    return fmt::format("{} {}", GetDateText::GetMonthByInt(date.month), date.day);
}

}  // namespace

void Event_News_Panel::Awake() {
    Event_Controller::onEventInit.Add(this, [this] { Event_Controller::Choose(currentEvent); });
    UI_MainMenu::onEventBtnTap.Add(this, &Event_News_Panel::UI_MainMenu_onEventBtnTap);
    Start_Game_Sequence::onEventNewsTrigger.Add(this, &Event_News_Panel::Show);
    for (const auto& button : btnToTap) button->onClick.Add(this, &Event_News_Panel::OnPlayTap);
}

void Event_News_Panel::UI_MainMenu_onEventBtnTap() {
    if (!Event_Controller::IsEventSystemOn()) return;
    const bool isComingSoon = currentEvent && currentEvent->IsComingSoon(EventService::Instance->GetNowServerTime());
    engine::Log::Info("currentEvent: {}", currentEvent ? std::to_string(currentEvent->EventId) : "");
    engine::Log::Info("isComingSoon: {}", isComingSoon ? "True" : "False");
    if (isComingSoon) Show();
}

// An event that has not been announced yet, or is over, is no news.
void Event_News_Panel::Show() {
    if (!currentEvent) return;
    // Read once, so that the check and the form chosen below judge the same moment.
    const std::int64_t now = EventService::Instance->GetNowServerTime();
    if (!currentEvent->IsLive(now) && !currentEvent->IsComingSoon(now)) return;
    RefreshEventInfo(currentEvent->IsLive(now));
    uiPanel->Show();
}

// Reads currentEvent without a test, so the caller must have made sure that it is set, as Show
// does.
void Event_News_Panel::RefreshEventInfo(bool isInEventTime) {
    objsInEventTime->SetActive(isInEventTime);
    objsNotInEventTime->SetActive(!isInEventTime);
    txtEventPeriod->SetText(engine::Term(
        "txt_panel_event_coming_soon_period_date_00",
        {{"START_DATE", MonthAndDay(currentEvent->StartBuyTime)}, {"END_DATE", MonthAndDay(currentEvent->EndTime)}}));
}

void Event_News_Panel::OnPlayTap() {
    uiPanel->Hide();
    // The object still carries the state that RefreshEventInfo gave it, so closing the coming-soon
    // form raises no event.
    if (objsInEventTime->IsActiveSelf()) onEventNewsPanelClose();
}

}  // namespace velmora

/*
 * Shows the event tutorial on three signals: the menu's event button, the start sequence and the
 * pass's info button. The first two go through ShowOnTheWayIn, which marks the way in before Show;
 * the info button calls Show directly. A tap on a button of btnToTap closes the panel and tells
 * the listeners of onEventTutorialClose which way it was opened.
 */
#include "liveops/events/Event_Tutorial_Panel.h"

#include "core/save/PlayerSave.h"
#include "liveops/events/EventService.h"
#include "liveops/events/Event_Controller.h"
#include "liveops/events/Event_Panel.h"
#include "platform/ui/Button.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/hud/UI_MainMenu.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

// It wakes after the pass, so the pass hears the first tap while the tutorial is still unseen, and stays closed.
Event_Tutorial_Panel::Event_Tutorial_Panel() {
    wakeOrder = 1;
}

void Event_Tutorial_Panel::Awake() {
    Event_Controller::onEventInit.Add(this, &Event_Tutorial_Panel::Event_Controller_onEventInit);
    UI_MainMenu::onEventBtnTap.Add(this, &Event_Tutorial_Panel::UI_MainMenu_onEventBtnTap);
    Start_Game_Sequence::onEventTutorialTrigger.Add(this, &Event_Tutorial_Panel::ShowOnTheWayIn);
    Event_Panel::onInfoButtonTap.Add(this, &Event_Tutorial_Panel::Show);
    for (const auto& button : btnToTap) button->onClick.Add(this, &Event_Tutorial_Panel::OnPlayTap);
}

void Event_Tutorial_Panel::Event_Controller_onEventInit() {
    if (!TutorialManager::inTutorial && Saved().isTutorialSuccess) Event_Controller::Choose(currentEvent);
}

void Event_Tutorial_Panel::UI_MainMenu_onEventBtnTap() {
    if (!Event_Controller::IsEventSystemOn() || !currentEvent || Saved().isSeenEventTutorial) return;
    if (currentEvent->IsLive(EventService::Instance->GetNowServerTime())) ShowOnTheWayIn();
}

void Event_Tutorial_Panel::ShowOnTheWayIn() {
    isFromStartGame = true;
    Show();
}

void Event_Tutorial_Panel::Show() {
    // Marked as seen on showing, not on closing, so another tap on the menu's event button no
    // longer opens it.
    Saved().isSeenEventTutorial = Saved().isFirstTimeSeenEventPass = true;
    uiPanel->Show();
}

void Event_Tutorial_Panel::OnPlayTap() {
    uiPanel->Hide();
    // The exchange clears the mark, so a later opening from the info button reports false.
    onEventTutorialClose(std::exchange(isFromStartGame, false));
}

}  // namespace velmora

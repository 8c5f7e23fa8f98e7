/*
 * Passes a show or hide on to a group of controllers and gathers their finished events into group
 * events. Init ties each controller to a slot in uiStateList, and Report fills that slot and
 * compares it with the rest. HideAll goes through the children directly and needs neither the list
 * nor Init.
 */
#include "ui/panels/UI_Controller_Hide_All.h"

#include "ui/panels/UIController.h"

namespace velmora {

void UI_Controller_Hide_All::OnEnable() {
    if (showAllUI_controllerOnEnable) CallAllChildShow();
}

void UI_Controller_Hide_All::Init() {
    // Awake and the group calls all come here; a second pass would subscribe twice.
    if (std::exchange(doneInit, true)) return;
    if (collectFromChild) {
        const auto found = GetObject().GetAllInChildren<UIController>();
        list.assign(found.begin(), found.end());
    }
    uiStateList.assign(list.size(), UI_State::Unreported);
    for (size_t i = 0; i < list.size(); ++i) {
        // The index is captured, so the list must keep its order and length after this.
        list[i]->onShow.Add(this, [this, i] { Report(i, UI_State::Shown); });
        list[i]->onHide.Add(this, [this, i] { Report(i, UI_State::Hidden); });
    }
}

void UI_Controller_Hide_All::Report(size_t index, UI_State state) {
    uiStateList[index] = state;
    const bool isShown = state == UI_State::Shown;
    // The group event needs the same last report from all: Shown, Shown, Unreported raises just
    // the "any" event.
    if (std::ranges::all_of(uiStateList, [state](UI_State other) { return other == state; })) {
        (isShown ? OnAllChildDoneShow : OnAllChildDoneHide)();
    }
    (isShown ? OnAnyChildDoneShow : OnAnyChildDoneHide)();
}

void UI_Controller_Hide_All::CallAllChildShow() {
    GetObject().SetActive(true);
    Init();
    for (const auto& controller : list) controller->Show();
}

void UI_Controller_Hide_All::CallAllChildHide() {
    Init();
    for (const auto& controller : list) controller->Hide();
}

void UI_Controller_Hide_All::HideAll() {
    for (UIController* controller : GetObject().GetAllInChildren<UIController>()) {
        const bool isChild = &controller->GetObject() != &GetObject();
        if (reusable && isChild) controller->onHideAction = UIController::OnHideAction::None;
        controller->Hide();
    }
}

}  // namespace velmora

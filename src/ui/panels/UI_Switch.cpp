#include "ui/panels/UI_Switch.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/ads/Fake_Ad_Panel.h"
#include "social/news/Whats_New_Panel.h"
#include "ui/panels/UI_Panel.h"
#include "ui/panels/UI_Prewarm.h"

namespace velmora {
namespace {

bool Lists(const UI_Switch::Panels& panels, const UI_Panel& wanted) {
    return std::find(panels.begin(), panels.end(), &wanted) != panels.end();
}

bool IsOpen(const engine::Ref<UI_Panel>& uiPanel) {
    return uiPanel && uiPanel->IsShown();
}

}  // namespace

void UI_Switch::Awake() {
    UI_Panel::onTurnOnStatic.Add(this, &UI_Switch::OnUI_PanelTurnOnStatic);
    SkinsPanel::onPause.Add(this, [](bool isPause) {
        if (!isPause) onUI_SwitchPanelSwitched(false);
    });
    Whats_New_Panel::onWhatsNewsPanelShow.Add(this, [](UI_Panel& news) { lastestShowUIPanel = news; });
}

bool UI_Switch::IsForceToTapPanel(const UI_Panel& uiPanel) const {
    return Lists(uiPanelsForceToTap, uiPanel);
}

void UI_Switch::CheckAllUIPanelOff() {
    isAllUIPanelOff =
        std::ranges::none_of(LayersFromTop(), [](const Panels* layer) { return std::ranges::any_of(*layer, IsOpen); });
}

void UI_Switch::OnUI_PanelTurnOnStatic(UI_Panel& uiPanel, bool isShow) {
    if (UI_Prewarm::isPrewarming) return;

    CheckAllUIPanelOff();
    if (isShow) CloseRivalsOf(uiPanel);
    if (IsForceToTapPanel(uiPanel)) {
        for (const auto& canvas : uiMainMenuRaycasters) canvas->receivesInput = !isShow;
    }
    if (isShow) lastestShowUIPanel = uiPanel;
    if (!Lists(uiPanelNotFireEvent, uiPanel)) onUI_SwitchPanelSwitched(isShow);
}

void UI_Switch::CloseRivalsOf(const UI_Panel& opened) {
    const auto layers = LayersFromTop();
    const auto ownLayer =
        std::find_if(layers.rbegin(), layers.rend(), [&](const Panels* layer) { return Lists(*layer, opened); });

    for (const Panels* layer : std::ranges::subrange(layers.begin(), ownLayer.base())) {
        for (const auto& rival : *layer) {
            if (IsOpen(rival) && rival != &opened) rival->Hide();
        }
    }
}

void UI_Switch::Update() {
    if (!engine::Input::WasPressed(engine::Key::Back)) return;
    if (TutorialManager::inTutorial || Fake_Ad_Panel::isWatchingFakeAd) return;
    onBackTap();
    GoBack();
}

void UI_Switch::GoBack() {
    if (AnswerTheWindowInFront()) return;
    if (lastestShowUIPanel && CloseLatest()) return;
    if (CloseTopmost()) return;

    const bool mayExit =
        std::ranges::none_of(objsCannotExitGamePanel, [](const auto& object) { return object && object->IsActive(); });
    if (exitGame && mayExit) exitGame->Show();
}

// A window can open beneath one that is already open, when it lies in a lower layer or in none: the player sees the
// one in front, so the press is that one's. One that must be answered by a tap takes the press and stays.
bool UI_Switch::AnswerTheWindowInFront() {
    UI_Panel* front = UI_Panel::InFront();
    if (!front || front == lastestShowUIPanel) return false;
    if (!IsForceToTapPanel(*front)) front->Hide();
    return true;
}

// A latest window that its own button has closed already gives the press on to the window beneath it: a back key that
// did nothing at all would look broken.
bool UI_Switch::CloseLatest() {
    UI_Panel& latest = *lastestShowUIPanel;
    const bool wasOpen = latest.IsShown();
    if (IsForceToTapPanel(latest)) {
        if (wasOpen) return true;
    } else {
        latest.Hide();
    }
    lastestShowUIPanel = nullptr;
    return wasOpen;
}

bool UI_Switch::CloseTopmost() {
    for (const Panels* layer : LayersFromTop()) {
        for (const auto& uiPanel : *layer) {
            if (!IsOpen(uiPanel) || IsForceToTapPanel(*uiPanel)) continue;
            uiPanel->Hide();
            return true;
        }
    }
    return false;
}

}  // namespace velmora

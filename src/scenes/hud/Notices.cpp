/*
 * Builds the messages that appear over play: reward amounts that float up in the park, the window
 * for a purchase the player cannot afford, and the notices about saving. AddNotices hands
 * RewardPopup a template made by BuildRewardText, whose clip calls FloatAway to pose the figure.
 * The windows are built at once, and their parts are given to the components that fill them.
 */
#include "platform/motion/Animator.h"
#include "platform/motion/Easing.h"
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"
#include "scenes/theme/Toast.h"
#include "ui/counters/RewardPopup.h"
#include "ui/hud/NotEnoughCostPopUpPanel.h"
#include "ui/hud/SaveNotice.h"

namespace velmora {
namespace {

namespace ease = engine::ease;

// At this scale the coin of 48 units is 0.96 world units wide, and the float of 70 units is a rise
// of 1.4.
constexpr float kWorldUnitsPerCanvasUnit = 0.02f;
// One line of the pop-up seen from the camera's 45 degrees, in world units.
constexpr float kRewardLineRise = 1.4f;
// In the pop-up's own units.
constexpr float kRewardFloat = 70;
constexpr float kRewardGap = 6;

// Poses the figure for t from 0 to 1. Over the clip's length of 1.3 it pops in until 0.195,
// swelling a little past full size, and fades from 0.715 to the end. The rise slows as it goes: at
// half time it has covered 0.75 of the way, 52.5 units.
void FloatAway(engine::Object& figure, float t) {
    figure.Get<engine::UiRect>()->nudge.y = kRewardFloat * ease::OutQuad(t);
    figure.SetLocalScale(ease::OutBack(ease::Phase(t, 0, 0.15f)));
    figure.Get<engine::Group>()->alpha = 1 - ease::Phase(t, 0.55f, 1);
}

void BuildRewardText(Widget root) {
    root.Add<engine::Canvas>(engine::Canvas::Space::World);
    root.Object().SetLocalScale(kWorldUnitsPerCanvasUnit);

    const Widget figure = root.Row("figure").Gap(6).Untouchable();
    // The clip sits on the figure and not on the root, because FloatAway sets the scale outright
    // and would wipe out the root's 0.02.
    figure.Add<engine::Animator>(engine::AnimationClip{.length = 1.3f, .pose = FloatAway});
    figure.Icon("coin", 48);
    auto& reward = root.Add<Reward>();
    reward.popupText = figure.Value("popupText").Tint(engine::Rgb(0xFFE36B));
    reward.figure = figure.Rect();
}

void AddNotEnoughWindow(Screen& screen) {
    const auto window = screen.Window("NotEnoughCostPopUpPanel",
                                      {.title = "txt_not_enough_title", .tone = Tone::Orange, .layer = Layer::Top});
    auto& notice = window.Add<NotEnoughCostPopUpPanel>();
    notice.uiPanel = window.Panel();
    notice.imgCurrency = window.Body().Showcase("imgCurrency", "coin", 190);
    notice.txtNotEnough = window.Body().Value("txtNotEnough", TextStyle::Heading).Wrap();
    window.CloseWith(window.Body().PrimaryButton("okButton", "txt_ok"));
}

// Free windows, so that they close nothing the player is in the middle of, such as a purchase waiting for its save;
// not prewarmed, as that would close one opened by the load.
void AddSaveNotices(Screen& screen) {
    const auto cannotSave =
        screen.Window("SaveFailedPanel",
                      {.title = "txt_save_failed_title", .tone = Tone::Red, .layer = Layer::Free, .prewarm = false});
    // One component serves both save windows and the toast, though it lives on the first window.
    auto& notice = cannotSave.Add<SaveNotice>();
    notice.cannotSavePanel = cannotSave.Panel();
    cannotSave.Body().Showcase("picture", "emoji:💾", 160);
    notice.txtCannotSave = cannotSave.Body().Value("txtCannotSave", TextStyle::Body).Wrap();
    cannotSave.CloseWith(cannotSave.Body().PrimaryButton("okButton", "txt_ok"));

    const auto damaged = screen.Window(
        "SaveDamagedPanel",
        {.title = "txt_save_damaged_title", .tone = Tone::Orange, .layer = Layer::Free, .prewarm = false});
    notice.damagedPanel = damaged.Panel();
    damaged.Body().Showcase("picture", "emoji:📦", 160);
    notice.txtDamaged = damaged.Body().Value("txtDamaged", TextStyle::Body).Wrap();
    damaged.CloseWith(damaged.Body().PrimaryButton("okButton", "txt_ok"));

    const Widget canvas = screen.Canvas("SavedAgainNotification", order::kToasts);
    const Widget toast = AddToast(canvas, "root", Tone::Green, 140);
    toast.Icon("emoji:💾", 90);
    toast.Text("message", "txt_save_works_again", TextStyle::Tag).Flex().Wrap().Left();
    notice.savedAgainToast = toast;
}

}  // namespace

void AddNotices(Screen& screen) {
    auto& popups = screen.Add<RewardPopup>("RewardPopup");
    popups.rewardPopup = Widget::Template("Reward", BuildRewardText);
    // This step is in world units, while the gap and the rise below are in the pop-up's own.
    popups.stackStep = kRewardLineRise;
    popups.stackGap = kRewardGap;
    // Must stay the same constant that FloatAway uses, or the pop-ups would be stacked for a rise
    // they do not make.
    popups.popupRise = kRewardFloat;
    AddNotEnoughWindow(screen);
    AddSaveNotices(screen);
}

}  // namespace velmora

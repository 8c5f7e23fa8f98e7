#include "platform/motion/Animator.h"
#include "platform/motion/Easing.h"
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"
#include "ui/counters/RewardPopup.h"
#include "ui/hud/NotEnoughCostPopUpPanel.h"

namespace velmora {
namespace {

namespace ease = engine::ease;

constexpr float kWorldUnitsPerCanvasUnit = 0.02f;
// One line of the pop-up seen from the camera's 45 degrees, in world units.
constexpr float kRewardLineRise = 1.4f;

void FloatAway(engine::Object& figure, float t) {
    figure.Get<engine::UiRect>()->nudge.y = 70 * ease::OutQuad(t);
    figure.SetLocalScale(ease::OutBack(ease::Phase(t, 0, 0.15f)));
    figure.Get<engine::Group>()->alpha = 1 - ease::Phase(t, 0.55f, 1);
}

void BuildRewardText(Widget root) {
    root.Add<engine::Canvas>(engine::Canvas::Space::World);
    root.Object().SetLocalScale(kWorldUnitsPerCanvasUnit);

    const Widget figure = root.Row("figure").Gap(6).Untouchable();
    figure.Add<engine::Animator>(engine::AnimationClip{.length = 1.3f, .pose = FloatAway});
    figure.Icon("coin", 48);
    root.Add<Reward>().popupText = figure.Value("popupText").Tint(engine::Rgb(0xFFE36B));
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

}  // namespace

void AddNotices(Screen& screen) {
    auto& popups = screen.Add<RewardPopup>("RewardPopup");
    popups.rewardPopup = Widget::Template("Reward", BuildRewardText);
    popups.stackStep = kRewardLineRise;
    AddNotEnoughWindow(screen);
}

}  // namespace velmora

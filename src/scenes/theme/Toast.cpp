/*
 * Builds a hidden card whose single clip drops it in, holds it, fades it out and then switches the
 * object off, ready to be shown again.
 */
#include "scenes/theme/Toast.h"

#include "platform/motion/Animator.h"
#include "platform/motion/Easing.h"

namespace velmora {
namespace {

namespace ease = engine::ease;

constexpr float kToastSeconds = 3;

// Over 3 seconds the drop from 160 units up takes 0.3, and the fade out runs from 2.64 to the end.
void DropInAndFade(engine::Object& toast, float t) {
    toast.Get<engine::UiRect>()->nudge.y = 160 * (1 - ease::OutBack(ease::Phase(t, 0, 0.1f)));
    toast.Get<engine::Group>()->alpha = ease::Phase(t, 0, 0.04f) - ease::Phase(t, 0.88f, 1);
}

}  // namespace

Widget AddToast(const Widget& canvas, std::string name, Tone tone, float fromTop) {
    // The distance is negated because y grows upwards.
    const Widget toast = canvas.Card(std::move(name), tone).AsRow().Anchor(engine::anchor::kTop, {0, -fromTop});
    auto& animator = toast.Add<engine::Animator>(engine::AnimationClip{.length = kToastSeconds, .pose = DropInAndFade});
    animator.onStateUpdate.Add([&object = toast.Object()](const engine::AnimationClip&, float played) {
        if (played >= 1) object.SetActive(false);
    });
    toast.Add<Notice>();
    return toast.Width(820).Untouchable().Hidden();
}

}  // namespace velmora

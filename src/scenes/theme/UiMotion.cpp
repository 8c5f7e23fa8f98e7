/*
 * Drives one small motion on a UI object by deriving its scale, rotation, nudge or alpha from a
 * single clock. Enabling rewinds the clock and poses at once; LateUpdate then adds real time and
 * poses again.
 */
#include "scenes/theme/UiMotion.h"

#include "platform/motion/Easing.h"
#include "platform/ui/Canvas.h"

namespace velmora {
namespace {

namespace ease = engine::ease;

constexpr float kEntranceSeconds = 0.22f;

}  // namespace

void UiMotion::OnEnable() {
    age = 0;
    Pose();
}

void UiMotion::LateUpdate() {
    const bool isEntrance = kind == Kind::PopIn || kind == Kind::SlideUp || kind == Kind::FadeIn;
    // By now the previous update has posed with `entered` clamped to 1, so the entrance rests
    // exactly on its end value and nothing more is written.
    if (isEntrance && age >= kEntranceSeconds) return;
    age += engine::Time::RealDelta();
    Pose();
}

void UiMotion::Pose() {
    engine::Object& object = GetObject();
    const float entered = engine::Clamp01(age / kEntranceSeconds);
    switch (kind) {
        case Kind::PopIn: object.SetLocalScale(glm::mix(0.7f, 1.0f, ease::OutBack(entered))); break;
        case Kind::SlideUp: object.Get<engine::UiRect>()->nudge.y = -220 * (1 - ease::OutCubic(entered)); break;
        case Kind::FadeIn: object.Get<engine::Group>()->alpha = glm::mix(0.3f, 1.0f, entered); break;
        case Kind::Pulse: object.SetLocalScale(1 + 0.045f * ease::Wave(age)); break;
        case Kind::Bob: object.Get<engine::UiRect>()->nudge.y = kBobHeight * ease::Wave(age * 0.8f); break;
        case Kind::Spin: object.SetLocalRotation(engine::Euler(0, 0, -20 * age)); break;
    }
}

}  // namespace velmora

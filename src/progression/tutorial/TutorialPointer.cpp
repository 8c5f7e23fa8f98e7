#include "progression/tutorial/TutorialPointer.h"

#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

using engine::Vec2;

// The part of the screen that the HUD and the guide leave to the park, in shares of its size.
constexpr Vec2 kParkMin{0.04f, 0.26f};
constexpr Vec2 kParkMax{0.96f, 0.88f};

// Just inside a control's edge, so that the arrow leaves its caption readable.
constexpr Vec2 kTipFromAbove{0.5f, 0.82f};
constexpr Vec2 kTipFromLeft{0.08f, 0.55f};

bool IsUi(const engine::Object& object) {
    return engine::UiRect::Of(object) != nullptr;
}

}  // namespace

void TutorialPointer::LateUpdate() {
    tip.reset();
    const engine::Object* target = findTarget();
    const bool isShown = target && target->IsActive() &&
                         (IsUi(*target) ? engine::TouchablePoint(*target).has_value() : UI_Panel::IsNoPanelOpen());
    picture->SetActive(isShown);
    if (!isShown) return;

    if (IsUi(*target)) {
        const engine::Rect area = *engine::VisibleRect(*target);
        tip = glm::mix(area.min, area.max, isBeside ? kTipFromLeft : kTipFromAbove);
        return Place(*tip, isBeside ? 90 : 0);
    }

    const engine::Camera& camera = *engine::Camera::Main();
    const Vec2 seen = camera.WorldToScreen(target->Position() + camera.GetObject().Up() * lift);
    const Vec2 screen = engine::Screen::Size();
    const Vec2 edge = glm::clamp(seen, kParkMin * screen, kParkMax * screen);
    if (edge == seen) tip = seen;
    const Vec2 way = seen - screen / 2.0f;
    Place(edge, tip ? 0 : glm::degrees(std::atan2(way.x, -way.y)));
}

void TutorialPointer::Place(Vec2 point, float turnDegrees) {
    GetObject().SetPosition({point, 0});
    GetObject().SetLocalRotation(engine::Euler(0, 0, turnDegrees));
}

}  // namespace velmora

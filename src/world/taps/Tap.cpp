/*
 * Casts a ray into the park for each finger that has lifted and raises one static event for it.
 * Update stores the touch surface's flags every frame; CheckTouch reads those stored values and
 * drops the release that ends a drag.
 */
#include "world/taps/Tap.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "progression/skins/SkinsPanel.h"
#include "ui/camera/TouchEffect.h"

namespace velmora {
namespace {

constexpr float kReach = 500;

struct Route {
    std::string_view tag;
    // A reference, because listeners are added to the static event itself.
    const Tap::OnTap& event;
};

// Most important first.
const Route kRoutes[] = {
    {"Emoji", Tap::onEmojiTap}, {"Chest", Tap::onFloatingChestBoxTap}, {"Purchase", Tap::onPurchaseTap},
    {"Staff", Tap::onStaffTap}, {"Manager", Tap::onManagerTap},        {"Boost", Tap::onBoostTap},
};

}  // namespace

void Tap::Update() {
    delayCheckDrag = TouchEffect::isDragging;
    delayCheckTouch = TouchEffect::isTouching;
}

void Tap::CheckTouch() {
    if (delayCheckDrag || !delayCheckTouch) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase == engine::TouchPhase::Ended) DoRay(touch.position);
    }
}

void Tap::DoRay(glm::vec2 screenPosition) {
    if (SkinsPanel::IsSkinsSelecting()) return;
    const auto hits = engine::RaycastAll(engine::Camera::Main()->ScreenToRay(screenPosition), kReach);
    // Routes form the outer loop, so rank beats the order of the hits: with a Boost and a Chest
    // both hit, Chest wins.
    for (const Route& route : kRoutes) {
        for (const engine::RaycastHit& hit : hits) {
            if (hit.object->tag == route.tag) return route.event(hit.object.Get());
        }
    }
    onNothingTap(nullptr);
}

}  // namespace velmora

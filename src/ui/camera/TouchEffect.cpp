/*
 * Counts the fingers on the surface to keep the touching and dragging flags, and plays a pooled
 * burst at each touch that ends outside a drag.
 */
#include "ui/camera/TouchEffect.h"

#include "platform/input/Input.h"
#include "platform/render/Particles.h"

namespace velmora {

void TouchEffect::ParticlePooler::Init(engine::Object& parent) {
    spawnParent = parent;
    for (int i = 0; i < initialAmount; ++i) Create();
}

void TouchEffect::ParticlePooler::Create() {
    list.emplace_back(engine::Instantiate<engine::Particles>(prefab, *spawnParent));
}

engine::Particles& TouchEffect::ParticlePooler::Fetch() {
    // The pool grows when it runs out and never shrinks: with two bursts made, a third finger
    // lifting in the same frame creates a third.
    if (inUse == list.size()) Create();
    return *list[inUse++];
}

void TouchEffect::Awake() {
    isDragging = isTouching = false;
    pool.Init(GetObject());
    onDown.Add(this, [this] { isTouching = ++fingersDown > 0; });
    onDragBegin.Add(this, [] { isDragging = true; });
    onUp.Add(this, &TouchEffect::OnPointerUp);
}

void TouchEffect::OnPointerUp() {
    if (--fingersDown == 0) isTouching = isDragging = false;
}

void TouchEffect::Update() {
    if (!delayCheckDrag) BurstUnderLiftedFingers();
    // The lift that ends a drag also clears isDragging, so last frame's value is kept to hold back
    // the burst for that lift.
    delayCheckDrag = isDragging;
}

void TouchEffect::BurstUnderLiftedFingers() {
    pool.ResetAll();
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Ended) continue;
        engine::Particles& burst = pool.Fetch();
        burst.GetObject().SetPosition({touch.position, 0});
        burst.Play();
    }
}

}  // namespace velmora

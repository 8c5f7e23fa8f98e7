#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace velmora {

// An arrow on the screen whose tip stays on something to tap, in the park or in a window. When that is off screen the
// arrow waits at the edge and points the way; when it is hidden or covered, so is the arrow.
class TutorialPointer : public engine::Component {
public:
    // Asked every frame, since some targets are made only as their window opens. It may answer null.
    std::function<engine::Object*()> findTarget;
    engine::Wired<engine::Object> picture{this, "picture"};  // hangs above this object, pointing down at it
    float lift = 0;                                          // of the tip above a target in the park, in world units
    bool isBeside = false;                                   // points at a control from its left, not from above

    // Where to tap, in screen pixels; nothing unless the arrow is on its target.
    std::optional<engine::Vec2> Tip() const { return IsActiveAndEnabled() ? tip : std::nullopt; }
    bool IsPointingTheWay() const { return IsActiveAndEnabled() && picture->IsActive() && !tip; }

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
    void Place(engine::Vec2 point, float turnDegrees);

    std::optional<engine::Vec2> tip;
};

}  // namespace velmora

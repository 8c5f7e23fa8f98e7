#pragma once

#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"

namespace velmora {

// Keeps the park's labels from sliding under the HUD as the camera moves. A price tag, which the player needs, steps
// aside to the nearest clear spot, taking its tap area along; bars, counters and floating amounts hide while they would
// be under a button or a counter. The HUD's pieces are the children of its side canvases that are showing. Tags keep
// clear of the notices that drop in over the park as well.
class WorldClearOfHud : public engine::Component {
public:
    std::vector<engine::Ref<engine::Canvas>> sides;

    // Screen pixels, y up, kept between a label and the HUD.
    static constexpr float kGap = 6;

private:
    struct CameraPose {
        engine::Vec3 position{};
        engine::Quat rotation{};
        float fieldOfView = 0;
        glm::ivec2 screen{};

        bool operator==(const CameraPose&) const = default;
    };

    struct Moved {
        engine::Ref<engine::Object> tag;
        engine::Vec3 home;  // its own local position
    };

    void LateUpdate() override;
    std::vector<engine::Rect> HudRects() const;
    void StepAside(engine::Object& tag, const std::vector<engine::Rect>& hud);
    void ForgetWhatWasSeenIfAnythingElseMoved(const std::vector<engine::Rect>& hud);
    bool HasMovedSinceSeen(const engine::Canvas& canvas);

    // Past this many, the memory of where labels were starts afresh.
    static constexpr size_t kMostRemembered = 4096;

    std::vector<Moved> moved;
    std::vector<engine::Ref<engine::Canvas>> hidden;
    CameraPose cameraSeen;
    std::vector<engine::Rect> hudSeen;
    std::unordered_map<const engine::Canvas*, engine::Vec3> seen;  // where each label was when last looked at
};

}  // namespace velmora

#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The small motions that make the UI feel alive. Each starts over when its object is shown, and runs in real time.
class UiMotion : public engine::Component {
public:
    enum class Kind {
        PopIn,    // grows a little past its size and settles
        SlideUp,  // rises into place
        FadeIn,   // needs a Group
        Pulse,
        Bob,
        Spin,
    };

    // How far a bobbing element rises and sinks from where it is laid out, in canvas units.
    static constexpr float kBobHeight = 12;

    explicit UiMotion(Kind kind) : kind(kind) {}

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Pose();

    Kind kind;
    float age = 0;
};

}  // namespace velmora

#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

// Lengthens a train while the scene is being built: extra cars go behind `body`, and `tail` behind the last of them.
class Monorail_Train_Set : public engine::Component {
public:
    static constexpr float kBodySpacing = 2.425f;
    static constexpr float kTailSpacing = 3.575f;

    engine::Ref<engine::Object> parentTo, head, body, tail;
    engine::Template bodyTemplate;

    void SetBodyCount(int count);

private:
    std::vector<engine::Ref<engine::Object>> bodys;
};

}  // namespace velmora

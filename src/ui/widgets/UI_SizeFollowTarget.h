#pragma once

#include "platform/scene/Component.h"

namespace engine {
class UiRect;
}

namespace velmora {

// Lays its own rectangle over another, less the paddings, when it is asked to.
class UI_SizeFollowTarget : public engine::Component {
public:
    engine::Ref<engine::UiRect> target;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

    void UpdateRT();
};

}  // namespace velmora

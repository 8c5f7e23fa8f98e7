#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class Structures;

// Forwards a tap on its own "Boost" collider to a structure.
class TapDetect : public engine::Component {
public:
    engine::Ref<Structures> structures;
    bool isNotStructures = false;
    bool boostWhenNothingTap = false;

private:
    void Awake() override;
    void Forward();
};

}  // namespace velmora

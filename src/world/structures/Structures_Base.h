#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class Structures;

// The standard platform under a structure, which a skin that brings its own hides.
class Structures_Base : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objsBase;
    engine::Ref<Structures> structures;
    engine::Ref<engine::Object> pathActive;  // the member of `objsBase` that shows only once the structure is built

    void UseThisBase(bool isUse);
};

}  // namespace velmora

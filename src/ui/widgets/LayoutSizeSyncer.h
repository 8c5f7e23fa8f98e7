#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Stack;
}

namespace velmora {

// Makes its own rectangle as tall as the content of a column, when it is asked to. A row is left alone.
class LayoutSizeSyncer : public engine::Component {
public:
    engine::Ref<engine::Stack> layout;

    void Refresh();
};

}  // namespace velmora

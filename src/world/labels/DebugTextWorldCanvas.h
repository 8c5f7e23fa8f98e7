#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

// A developer's label over a structure, guest or boat, naming its state on a coloured background.
class DebugTextWorldCanvas : public engine::Component {
public:
    engine::Ref<engine::Object> debugCanvas;
    std::vector<engine::Color> debugColors{{0, 1, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}};
    std::vector<engine::Ref<engine::Image>> debugbackground;
    engine::Ref<engine::Label> debugText;

    void TurnOnOff(bool on);
    void DebugState(std::string_view state, int colorCode);
    static void Log(std::string_view s);
};

}  // namespace velmora

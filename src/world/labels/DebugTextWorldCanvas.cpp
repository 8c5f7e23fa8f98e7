/*
 * Shows a state's name and colour over an object and writes tagged lines to the log.
 */
#include "world/labels/DebugTextWorldCanvas.h"

#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace velmora {

void DebugTextWorldCanvas::Log(std::string_view s) {
    engine::Log::Info("<color=red>[DebugTextWorldCanvas] : </color>{}", s);
}

void DebugTextWorldCanvas::TurnOnOff(bool on) {
    if (debugCanvas) {
        debugCanvas->SetActive(on);
    } else {
        engine::Log::Warning("{} debug canvas missing", GetObject().name);
    }
}

void DebugTextWorldCanvas::DebugState(std::string_view state, int colorCode) {
    if (!IsActiveAndEnabled()) return;
    debugText->SetText(state);
    // The text is already set here, so a bad index costs only the colour. With the three default
    // colours, 0 to 2 are accepted and 3 is refused.
    if (colorCode < 0 || colorCode >= std::ssize(debugColors)) {
        engine::Log::Warning("{} debug color out of range.", GetObject().name);
        return;
    }
    for (const auto& background : debugbackground) background->color = debugColors[colorCode];
}

}  // namespace velmora

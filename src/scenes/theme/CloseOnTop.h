#pragma once

#include <vector>

#include "platform/ui/Canvas.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

// Of the windows standing over each other, only the one in front shows its cross, so that one tap cannot close a
// window that the player cannot see. A cross under another window fades out and lets touches through, whatever its
// window's own code has shown or hidden.
class CloseOnTop : public engine::Component {
public:
    // A window with a card or a stage, which hides the crosses of those behind it. Once is enough.
    void Cover(UI_Panel& window);
    void AddCross(UI_Panel& window, engine::Object& cross);
    void Refresh();

private:
    struct Cross {
        engine::Ref<UI_Panel> window;
        engine::Ref<engine::Group> group;
    };

    std::vector<engine::Ref<UI_Panel>> windows;
    std::vector<Cross> crosses;
};

}  // namespace velmora

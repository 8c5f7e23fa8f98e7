#pragma once

#include "scenes/theme/Widget.h"

namespace engine {
class ScrollList;
}

namespace velmora {

// Shows that a column goes on past the top or the bottom of its view: at each edge beyond which more of it lies, the
// content fades into the ground that the list lies on, the more plainly the more there is. While all of it is in view,
// nothing shows.
class ScrollCue : public engine::Component {
public:
    engine::Ref<engine::ScrollList> list;
    engine::Ref<engine::Image> before, after;  // above and below

private:
    void LateUpdate() override;
};

// For the view of a vertical ScrollList. Every one gets it, from the widgets that make such views.
void AddScrollCue(const Widget& view);

}  // namespace velmora

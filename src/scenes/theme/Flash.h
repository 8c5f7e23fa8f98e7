#pragma once

#include "scenes/theme/Widget.h"

namespace velmora {

class UIController;

// Gives the widget a UIController whose Show plays `pose` once, from 0 to 1, and whose Hide plays it backwards.
UIController& AnimateShowing(const Widget& widget, float seconds, std::function<void(engine::Object&, float t)> pose);

// Each Show swells the widget for a moment.
UIController& BumpOnShow(const Widget& widget, float growth = 0.2f);

}  // namespace velmora

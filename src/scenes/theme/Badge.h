#pragma once

#include "scenes/theme/Widget.h"

namespace velmora {

class SmallNotification;

// Pins a red dot, hidden at first, to the widget's top right corner.
SmallNotification& AddBadge(const Widget& widget, std::string name);

}  // namespace velmora

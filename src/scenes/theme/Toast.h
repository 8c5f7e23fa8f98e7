#pragma once

#include "scenes/theme/Widget.h"

namespace velmora {

// A card, hidden at first, that drops in `fromTop` below the screen's top edge when it is activated, and hides itself
// a few seconds later. It is a row, and takes no touches.
Widget AddToast(const Widget& canvas, std::string name, Tone tone, float fromTop);

}  // namespace velmora

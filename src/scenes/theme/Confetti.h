#pragma once

#include "scenes/theme/Widget.h"

namespace engine {
class Particles;
}

namespace velmora {

// Each Play throws stars in the theme's colours from the middle of the widget.
engine::Particles& AddConfetti(const Widget& parent, int count = 40);

}  // namespace velmora

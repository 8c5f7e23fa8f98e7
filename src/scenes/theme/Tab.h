#pragma once

#include "scenes/theme/Widget.h"

namespace velmora {

// One tab of a bar: a button with two looks, of which the window's code shows one.
struct TabWidgets {
    Widget button, selected, unselected;
};

TabWidgets AddTab(const Widget& bar, std::string name, Tone tone, engine::Sprite icon, std::string_view term);

}  // namespace velmora

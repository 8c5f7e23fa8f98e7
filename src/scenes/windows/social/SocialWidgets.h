#pragma once

// What the settings, the news and the invite window have in common.

#include "scenes/theme/Screen.h"

namespace velmora {

// A cream button with a picture and a name that may take two lines.
Widget AddMenuButton(const Widget& parent, std::string name, engine::Sprite icon, std::string_view term);

// One of the looks of a button that has several. It covers the button, which needs a size of its own.
Widget AddButtonFace(const Widget& button, std::string name, Tone tone, std::string_view term);

// The game's three pages on the web, under their heading.
struct PageButtons {
    Widget social, photos, microblog;
};
PageButtons AddPageButtons(const Widget& parent, std::string_view namePrefix);

}  // namespace velmora

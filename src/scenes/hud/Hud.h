#pragma once

// The HUD's two side columns, for features that keep a button or a timer of their own on screen.

#include "scenes/theme/Screen.h"

namespace velmora {

enum class HudSide { Left, Right };

// The column under that side's fixed buttons. The HUD must have been added already.
Widget HudColumn(const Screen& screen, HudSide side);

// A square button in the HUD's style, with its name across its foot.
Widget AddHudButton(const Widget& parent, std::string name, Tone tone, engine::Sprite icon, std::string_view term);

// A small capsule for a countdown, hung under a HUD button. Returns its text; the capsule is the parent.
Widget AddHudTimer(const Widget& parent, std::string name);

}  // namespace velmora

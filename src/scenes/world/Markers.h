#pragma once

#include "scenes/theme/Widget.h"

// The small pieces of UI that float over the park. Positions are in the parent's space.

namespace velmora {

class DebugTextWorldCanvas;
class PurchaseMe;
class Structures;
class UI_Process;

// An empty canvas that faces the camera and lets taps through. Its units look about as large as a window's.
Widget AddMarker(engine::Object& parent, std::string name, engine::Vec3 position);

PurchaseMe& AddPriceTag(engine::Object& parent, engine::Vec3 position);
UI_Process& AddProgressBar(Structures& structure, engine::Vec3 position);
engine::Ref<engine::Label> AddQueueCounter(engine::Object& parent, engine::Vec3 position);
engine::Object& AddGiftMarker(engine::Object& parent, engine::Vec3 position);
// For developers: hidden until its owner turns it on.
DebugTextWorldCanvas& AddStateLabel(engine::Object& parent, engine::Vec3 position);

}  // namespace velmora

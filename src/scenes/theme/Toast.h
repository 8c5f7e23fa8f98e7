#pragma once

#include "platform/scene/Roster.h"
#include "scenes/theme/Widget.h"

namespace velmora {

// Marks a toast while it is showing, so that the park's price tags can keep out from under it.
class Notice : public engine::Component {
public:
    static inline engine::Roster<Notice> showing;

private:
    void OnEnable() override { showing.Add(*this); }
    void OnDisable() override { showing.Remove(*this); }
};

// A card, hidden at first, that drops in `fromTop` below the screen's top edge when it is activated, and hides itself
// a few seconds later. It is a row, and takes no touches.
Widget AddToast(const Widget& canvas, std::string name, Tone tone, float fromTop);

}  // namespace velmora

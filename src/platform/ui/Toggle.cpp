/*
 * Keeps a toggle's two visuals matched to its state, and announces real changes made through
 * SetOn.
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    SetOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn = on;
    if (onVisual) onVisual->SetActive(on);
    if (offVisual) offVisual->SetActive(!on);
}

}  // namespace engine

/*
 * Keeps a number within its limits and shows it through the fill and the handle; presses and drags
 * both arrive at OnDrag, which maps the finger's x across the track to a value.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Survey.h"

namespace engine {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    if (std::isnan(newValue)) newValue = minValue;
    // Clamped after rounding, so a limit of 2.5 holds even for whole numbers.
    value = std::max(std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue), minValue);
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect track = UiRect::Of(GetObject())->LocalRect();
    const float x = ScreenPlacement(GetObject()).Unapply(pointer.position).x;
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, x)));
}

}  // namespace engine

/*
 * Both waits count seconds down by frame time and look at the picker anew in each round, so it may
 * open or close midway.
 */
#include "world/PickerWaits.h"

#include "platform/scene/Time.h"
#include "progression/skins/SkinsPanel.h"

namespace velmora {

engine::Routine WaitOutsidePicker(float seconds) {
    while (seconds > 0) {
        if (!SkinsPanel::IsSkinsSelecting()) seconds -= engine::Time::Delta();
        co_await engine::NextFrame();
    }
}

engine::Routine WaitSlowerInPicker(float seconds) {
    while (seconds > 0) {
        if (SkinsPanel::IsSkinsSelecting()) co_await engine::NextFrame();
        // With the picker open throughout, two frames pass for each one deducted, so 3 seconds
        // take about 6.
        seconds -= engine::Time::Delta();
        co_await engine::NextFrame();
    }
}

}  // namespace velmora

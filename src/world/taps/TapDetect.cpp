/*
 * Calls TapBoost on the structure for a boost tap on this object and, if boostWhenNothingTap is
 * set by Awake, for a tap that matched no route.
 */
#include "world/taps/TapDetect.h"

#include "platform/scene/Log.h"
#include "world/structures/Structures.h"
#include "world/taps/Tap.h"

namespace velmora {

void TapDetect::Awake() {
    Tap::onBoostTap.Add(this, [this](engine::Object* hit) {
        if (hit == &GetObject()) Forward();
    });
    if (boostWhenNothingTap) Tap::onNothingTap.Add(this, &TapDetect::Forward);
}

void TapDetect::Forward() {
    if (structures) {
        structures->TapBoost(isNotStructures);
    } else {
        engine::Log::Error("structures is null");
    }
}

}  // namespace velmora

/*
 * Repeats particle bursts and tints the sea while a boost runs, or for a given number of seconds.
 * The booster's structure event starts and stops the show. Bursting and fading share one routine
 * handle, so starting one ends the other and they never compete for the sea's colours.
 */
#include "world/booster/Fireworks.h"

#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "platform/render/Particles.h"
#include "platform/render/Water.h"
#include "progression/skins/SkinsPanel.h"
#include "world/PickerWaits.h"
#include "world/booster/Booster.h"

namespace velmora {
namespace {

constexpr float kShowTransparency = 0.5f;
constexpr float kShowHue = 36;
constexpr float kSecondsBetweenBursts = 1;

}  // namespace

void Fireworks::Awake() {
    Booster::onBoostStructureEvent.Add(this,
                                       [this](float, bool isOn, float) { isOn ? PlayFireWorks() : StopFireWorks(); });
    SkinsPanel::onPause.Add(this, [this](bool isPause) {
        // Freezes particles already in the air; the routines do their own waiting for the picker.
        for (const auto& particles : fireWorksParticles) particles->simulationSpeed = isPause ? 0 : 1;
    });
}

void Fireworks::PlayFireWorks() {
    Restart(showRoutine, BurstWhileBoosted());
}

void Fireworks::PlayFireWorksForSeconds(float second) {
    Restart(showRoutine, BurstFor(second));
}

void Fireworks::StopFireWorks() {
    Restart(showRoutine, FadeSeaBack());
}

float Fireworks::Burst() {
    fireWorksParticle->Play();
    if (seaMaterial) {
        seaMaterial->transparency = kShowTransparency;
        seaMaterial->hue = kShowHue;
    }
    // The wait covers the burst itself plus a pause, so a duration of 3 s gives 4.
    return fireWorksParticle->style.duration + kSecondsBetweenBursts;
}

engine::Routine Fireworks::BurstWhileBoosted() {
    while (Saved().speedBoosterTimer > 0) {
        co_await engine::Until([] { return !SkinsPanel::IsSkinsSelecting(); });
        co_await WaitOutsidePicker(Burst());
    }
}

engine::Routine Fireworks::BurstFor(float second) {
    // The time is checked only between bursts, so the last one may overrun: with 4 s per burst, 10
    // s gives three bursts, started with 10, 6 and 2 left.
    while (second > 0) {
        co_await engine::Until([] { return !SkinsPanel::IsSkinsSelecting(); });
        const float wait = Burst();
        second -= wait;
        co_await WaitOutsidePicker(wait);
    }
}

engine::Routine Fireworks::FadeSeaBack() {
    for (float progress = 0; seaMaterial && progress < 1;) {
        progress += engine::Time::Delta();
        // Each step starts from the current value, so the fade speeds up: with frames of 0.25 the
        // hue goes 36, 27, 13.5, 3.375, 0.
        seaMaterial->transparency =
            engine::Lerp(seaMaterial->transparency, engine::Water::kUsualTransparency, progress);
        seaMaterial->hue = engine::Lerp(seaMaterial->hue, 0.0f, progress);
        co_await engine::NextFrame();
    }
}

}  // namespace velmora

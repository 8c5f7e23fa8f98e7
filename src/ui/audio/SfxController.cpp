/*
 * Turns requests for a sound into sound objects that then play on their own. Play must get past
 * the cool-down, the chance and the delay to reach StartPlay, which has soundData prepare an
 * object, copies this controller's settings onto it and starts it. A looping sound comes back
 * through Playloop near the end of a play, and a finished play leaves sfxFromThisPlayer through
 * SfxFinished.
 */
#include "ui/audio/SfxController.h"

#include "platform/host/Random.h"
#include "platform/scene/Log.h"
#include "platform/scene/Stage.h"
#include "ui/audio/SfxData.h"
#include "ui/audio/SfxObject.h"
#include "ui/audio/SfxPooler.h"

namespace velmora {

using namespace engine;

void SfxController::Awake() {
    if (thisControllerDontDestroyOnLoad) Stage::KeepAcrossScenes(GetObject());
}

void SfxController::OnEnable() {
    if (playOnEnable) Play();
}

void SfxController::OnDisable() {
    // The cool-down ends first, since a running one would make Play refuse the sound asked for
    // here.
    Stop(coolDownRoutine);
    if (playOnDisable) Play();
}

void SfxController::Play() {
    // A draw of 0 to 99 that the chance must reach: 100 always plays, and 0 still plays once in a hundred.
    if (coolDownRoutine || static_cast<float>(Random::Range(0, 100)) > chance) return;
    // The cool-down counts from the request, not from the sound: with a coolDown of 3 and a
    // delayStart of 1, another Play can pass 2 seconds after the sound starts.
    if (coolDown > 0) Restart(coolDownRoutine, CoolDown());
    if (delayStart > 0)
        Run(StartAfterDelay(false));
    else
        StartPlay(false);
}

void SfxController::Playloop() {
    if (delayStart > 0)
        Run(StartAfterDelay(true));
    else if (loop)
        StartPlay(true);
}

Routine SfxController::CoolDown() {
    co_await Seconds(coolDown);
}

Routine SfxController::StartAfterDelay(bool looping) {
    co_await Seconds(delayStart);
    StartPlay(looping);
}

void SfxController::StartPlay(bool looping) {
    if (!soundData) return Log::Error("Sound Data Missing! Please Check");
    if (debugMode) Log::Info(GetObject().name);
    SfxObject* sound = soundData->Test();
    if (!sound) return;

    sound->controller = this;
    sound->loop = loop;
    sound->looping = looping;
    // Test has already filled in the data's own fades, so the override must follow it, and precede
    // PlayOneShot, whose routine reads them.
    if (overrideFade) {
        sound->fadeInDuration = FadeInDuration;
        sound->fadeOutDuration = FadeOutDuration;
    }
    // A pooled sound lasts as long as its pool does.
    if (clipDontDestroyOnLoad && !SfxPooler::instance) Stage::KeepAcrossScenes(sound->GetObject());
    sfxFromThisPlayer.emplace_back(sound);
    sound->PlayOneShot();
}

void SfxController::HardStop() {
    StopAllRoutines();
    if (soundData) soundData->TestStop();
    sfxFromThisPlayer.clear();
}

void SfxController::ForceFadeOut() {
    for (const auto& sound : std::exchange(sfxFromThisPlayer, {})) {
        if (!sound) continue;
        // This also stops the routine that waits for the clip's end, so a looping sound asks for
        // no repeat.
        sound->StopAllCoroutinesInThis();
        sound->StartFadeOut();
    }
}

void SfxController::ForceStop() {
    Stop(coolDownRoutine);
    // The list is emptied before the walk because DestroyThis calls back into SfxFinished, which
    // erases from it.
    for (const auto& sound : std::exchange(sfxFromThisPlayer, {})) {
        if (sound) sound->DestroyThis();
    }
}

void SfxController::SfxFinished(const SfxObject& sfxObject) {
    std::erase(sfxFromThisPlayer, &sfxObject);
}

}  // namespace velmora

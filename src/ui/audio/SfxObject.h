#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace velmora {

class SfxController;
class SfxData;

// One play of a sound, from its fade-in to its return to the pool. It waits for its clip in real time and fades in
// game time.
class SfxObject : public engine::Component {
public:
    enum class SfxObjectState { waiting, fadingIn, playing, fadingOut, finished };

    static constexpr const char* kRestingName = "Sfx Object - Ready to use";

    // A new sound object, with its audio source, under `parent`.
    static SfxObject& Make(engine::Object& parent);

    std::shared_ptr<SfxData> data;
    engine::Ref<SfxController> controller;
    engine::Ref<engine::AudioSource> AS;
    float volume = 1;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    bool loop = false;     // the controller repeats the sound
    bool looping = false;  // this play is a repeat
    bool debugMode = false;
    SfxObjectState currentState = SfxObjectState::waiting;

    void PlayOneShot();
    void StartFadeIn() { Restart(fadeRoutine, FadeIn()); }
    void StartFadeOut() { Restart(fadeRoutine, FadeOut()); }
    void StopAllCoroutinesInThis() { StopAllRoutines(); }
    void EnableLoop() { loop = true; }
    void OnClipFinished();
    void DestroyThis();

private:
    engine::Routine Live();
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    float FadeProgress() const;
    void End();
    void Report(const char* moment, engine::Event<SfxController&> SfxController::* event);
    void LeaveLists();

    engine::RoutineHandle fadeRoutine;
};

}  // namespace velmora

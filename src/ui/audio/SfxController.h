#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class SfxData;
class SfxObject;

// Plays a sound when it is asked to, or when its object is enabled or disabled. A play that has begun lives in its own
// sound object, so it goes on when this object is switched off.
class SfxController : public engine::Component {
public:
    std::shared_ptr<SfxData> soundData;
    bool playOnEnable = false;
    bool playOnDisable = false;
    bool loop = false;
    float delayStart = 0;
    float coolDown = 0;
    float chance = 100;  // percent

    bool overrideFade = false;  // use the two below in place of the sound's own
    float FadeInDuration = 0;
    float FadeOutDuration = 0;

    bool thisControllerDontDestroyOnLoad = false;
    bool clipDontDestroyOnLoad = false;
    bool debugMode = false;

    engine::Event<SfxController&> OnSfxStart, OnFadeInEnd, OnFadeOutStart, OnSfxEnd;

    // One play, subject to the cool-down, the chance and the delay.
    void Play();
    void Playloop();
    void StartPlay(bool looping);

    // Finishes every play of this sound, other controllers' too, and drops what is pending.
    void HardStop();
    // These two touch only this controller's plays.
    void ForceFadeOut();
    void ForceStop();

    void SfxFinished(const SfxObject& sfxObject);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine CoolDown();
    engine::Routine StartAfterDelay(bool looping);

    // Cooling down is this routine running, so whatever stops the routine also ends the cool-down.
    engine::RoutineHandle coolDownRoutine;
    std::vector<engine::Ref<SfxObject>> sfxFromThisPlayer;
};

}  // namespace velmora

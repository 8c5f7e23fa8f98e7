/*
 * Carries one play from start to end. PlayOneShot runs Live, which starts the clip, waits, asks
 * the controller for a repeat if the sound loops, and then fades out or ends. Both fades share
 * fadeRoutine, so starting one replaces the other. End reports to the controller and calls
 * OnClipFinished, which puts the object back in the pool or destroys it. The data, clip, volume
 * and fades must be set before PlayOneShot.
 */
#include "ui/audio/SfxObject.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Log.h"
#include "ui/audio/SfxController.h"
#include "ui/audio/SfxData.h"
#include "ui/audio/SfxPooler.h"

namespace velmora {

using namespace engine;

namespace {

constexpr float kFadeStep = 0.01f;

}  // namespace

SfxObject& SfxObject::Make(Object& parent) {
    Object& object = parent.AddChild(kRestingName);
    auto& sound = object.Add<SfxObject>();
    sound.AS = object.Add<AudioSource>();
    return sound;
}

void SfxObject::PlayOneShot() {
    Run(Live());
}

Routine SfxObject::Live() {
    const float length = AS->clip->length;
    if (length < fadeInDuration + fadeOutDuration) {
        Log::Error("Fade in and out duration longer than the clip! Please modify if you want fade function.");
        fadeInDuration = fadeOutDuration = 0;
    }
    const bool fadesIn = !looping && fadeInDuration > 0;
    currentState = SfxObjectState::playing;
    AS->SetVolume(fadesIn ? 0 : volume);
    AS->Play(data->TrimHead);
    if (controller) controller->OnSfxStart(*controller);
    if (fadesIn) StartFadeIn();

    // The wait leaves room for the fade-out: a 5 second clip with a fade-out of 1 and a TrimTail
    // of 0.5 waits 3.5 seconds.
    co_await RealSeconds(length - fadeOutDuration - data->TrimTail);

    // The repeat is asked for before End, which clears controller and loop. This object is still
    // active at that point, so the pooler hands out another one.
    if (loop && controller) controller->Playloop();
    if (!loop && fadeOutDuration > 0)
        StartFadeOut();
    else
        End();
}

float SfxObject::FadeProgress() const {
    return InverseLerp(0, data->volume, AS->Volume());
}

Routine SfxObject::FadeIn() {
    currentState = SfxObjectState::fadingIn;
    const float full = Clamp01(data->volume);
    for (float t = FadeProgress() * fadeInDuration; AS->Volume() < full;) {
        t += kFadeStep;
        AS->SetVolume(fadeInDuration > 0 ? std::min(volume * t / fadeInDuration, full) : full);
        co_await Seconds(kFadeStep);
    }
    currentState = SfxObjectState::playing;
    Report("OnFadeInEnd", &SfxController::OnFadeInEnd);
}

Routine SfxObject::FadeOut() {
    currentState = SfxObjectState::fadingOut;
    Report("OnFadeOutStart", &SfxController::OnFadeOutStart);
    // The fade starts from the present volume: at half of data->volume with a fadeOutDuration of
    // 2, t begins at 1 and only half of the steps are left.
    for (float t = FadeProgress() * fadeOutDuration; AS->Volume() > 0;) {
        t -= kFadeStep;
        AS->SetVolume(volume * InverseLerp(0, fadeOutDuration, t));
        co_await Seconds(kFadeStep);
    }
    End();
}

void SfxObject::End() {
    // The report comes first, since OnClipFinished clears the controller it goes to.
    Report("OnSfxEnd", &SfxController::OnSfxEnd);
    OnClipFinished();
}

void SfxObject::Report(const char* moment, Event<SfxController&> SfxController::* event) {
    if (debugMode) Log::Info(moment);
    if (controller) (*controller.*event)(*controller);
}

void SfxObject::OnClipFinished() {
    if (debugMode) Log::Info("OnClipFinished");
    // Only a child of the current pooler is kept for reuse. A sound made without a pooler, or
    // under an earlier one, is destroyed.
    if (!SfxPooler::instance || GetObject().Parent() != &SfxPooler::instance->GetObject()) return DestroyThis();
    LeaveLists();
    GetObject().name = kRestingName;
    GetObject().SetActive(false);
}

void SfxObject::DestroyThis() {
    LeaveLists();
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void SfxObject::LeaveLists() {
    currentState = SfxObjectState::finished;
    if (data) data->SfxFinished(*this);
    if (controller) controller->SfxFinished(*this);
    controller = nullptr;
    loop = looping = false;
}

}  // namespace velmora

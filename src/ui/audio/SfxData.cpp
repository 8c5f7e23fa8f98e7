/*
 * Prepares sound objects and keeps track of those in play. Test takes an object from the pooler,
 * or makes one when there is none, fills in its clip, pitch, volume and fades, and leaves starting
 * it to the caller. The object stays in audioObjectsPlaying until its end reports back through
 * SfxFinished, and TestStop finishes whatever is on that list.
 */
#include "ui/audio/SfxData.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/host/Random.h"
#include "platform/scene/Log.h"
#include "platform/scene/Stage.h"
#include "ui/audio/SfxObject.h"
#include "ui/audio/SfxPooler.h"
#include "ui/panels/UI_Prewarm.h"

namespace velmora {

using engine::Random;

SfxObject* SfxData::Test() {
    if (clips.empty()) {
        engine::Log::Error("No clip is attached to this Sound Object");
        return nullptr;
    }

    SfxObject& sound = SfxPooler::instance ? SfxPooler::instance->Fetch() : SfxObject::Make(engine::Stage::Root());
    sound.GetObject().name = "SFX - " + name;
    sound.data = shared_from_this();
    sound.AS->clip = lastPlayedClip = PickClip();
    sound.AS->SetMixer(audioMixer);
    sound.volume = rangeVolume ? Random::Range(volumeRange.x, volumeRange.y) : volume;
    sound.AS->SetPitch(randomPitch ? Random::Range(pitchRange.x, pitchRange.y) : pitch);
    sound.fadeInDuration = FadeInDuration;
    sound.fadeOutDuration = FadeOutDuration;
    if (UI_Prewarm::isPrewarming) sound.volume = 0;
    audioObjectsPlaying.emplace_back(sound);
    return &sound;
}

const engine::AudioClip* SfxData::PickClip() {
    constexpr int kMostDraws = 20;
    const bool avoidsRepeat = shuffleMode == ShuffleMode::randomUnique && clips.size() > 1;
    const engine::AudioClip* clip = Random::Pick(clips);
    // Draws again while the last clip comes up, up to 20 draws in all. The limit also ends the
    // loop when the list holds the same clip in every place; the repeat is then accepted.
    for (int draws = 1; avoidsRepeat && clip == lastPlayedClip && draws < kMostDraws; ++draws)
        clip = Random::Pick(clips);
    return clip;
}

void SfxData::TestStop() {
    // Finishing a sound calls SfxFinished, which erases from audioObjectsPlaying, so the walk goes
    // over a list taken out of it.
    for (const auto& sound : std::exchange(audioObjectsPlaying, {})) {
        if (sound) sound->OnClipFinished();
    }
}

void SfxData::SfxFinished(const SfxObject& sfxObject) {
    std::erase(audioObjectsPlaying, &sfxObject);
}

float SfxData::ShortestClipDuration() const {
    return clips.empty() ? 0 : std::ranges::min(clips, {}, &engine::AudioClip::length)->length;
}

}  // namespace velmora

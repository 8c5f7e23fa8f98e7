#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace engine {
struct AudioClip;
}

namespace velmora {

class SfxObject;

// One sound of the game: the clips it may use and how they are played. Times are seconds.
class SfxData : public std::enable_shared_from_this<SfxData> {
public:
    enum class ShuffleMode { canRepeat, randomUnique };

    std::string name;
    std::vector<const engine::AudioClip*> clips;
    ShuffleMode shuffleMode = ShuffleMode::canRepeat;
    engine::Mixer audioMixer = engine::Mixer::Effects;

    float volume = 1;
    bool rangeVolume = false;
    engine::Vec2 volumeRange{1, 1};
    float pitch = 1;
    bool randomPitch = false;
    engine::Vec2 pitchRange{1, 1};

    float FadeInDuration = 0;
    float FadeOutDuration = 0;
    float TrimHead = 0;  // skipped at the start
    float TrimTail = 0;  // not waited for at the end

    // Prepares one play without starting it. Null when there are no clips.
    SfxObject* Test();
    // Finishes every play of this sound, whoever started it.
    void TestStop();
    void SfxFinished(const SfxObject& sfxObject);

    float ShortestClipDuration() const;

private:
    const engine::AudioClip* PickClip();

    const engine::AudioClip* lastPlayedClip = nullptr;
    std::vector<engine::Ref<SfxObject>> audioObjectsPlaying;
};

}  // namespace velmora

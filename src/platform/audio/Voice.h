#pragma once

#include "platform/audio/Audio.h"

namespace engine {

struct AudioClip;

// One channel of the sound output, taken at the first Start. It only makes noise: AudioSource keeps the time.
class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Start(const AudioClip& clip, float offsetSeconds, bool loop);
    void Stop();
    void Tune(Mixer newMixer, float newVolume, float newPitch);
    // Pauses this voice alone, on top of the global pause.
    void Hold(bool held);

private:
    friend class Audio;

    void ApplyTuning();
    void ApplyPause();
    void Release();

    unsigned source = 0;  // the mixer's channel plus one, or 0 for none yet
    Mixer mixer = Mixer::Effects;
    float volume = 1;
    float pitch = 1;
    bool isHeld = false;
    bool waitsToPlay = false;
};

}  // namespace engine

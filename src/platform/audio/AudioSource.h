#pragma once

#include "platform/audio/Voice.h"
#include "platform/scene/Component.h"

namespace engine {

// Plays one clip at a time, everywhere at the same loudness, and stops when it is disabled.
// Its progress follows the frame clock, not the device, so the game behaves the same with no sound output.
class AudioSource : public Component {
public:
    // These two take effect at the next Play.
    const AudioClip* clip = nullptr;
    bool loop = false;

    void SetMixer(Mixer value);
    void SetVolume(float value);
    void SetPitch(float value);
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }

    void Play(float startSeconds = 0);
    void Stop();
    // Stays true through a pause.
    bool IsPlaying() const { return isPlaying; }
    // Seconds into the clip.
    float Position() const { return position; }

private:
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnAppPause(bool isPaused) override { voice.Hold(isPaused); }

    Voice voice;
    Mixer mixer = Mixer::Effects;
    float volume = 1;
    float pitch = 1;
    float position = 0;
    float length = 0;
    bool isPlaying = false;
    bool isLooping = false;
};

}  // namespace engine

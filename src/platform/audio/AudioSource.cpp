/*
 * Drives one voice while keeping its own count of how far the clip has played. Play takes a copy
 * of the clip's length and loop flag, and Update moves the position on by real time multiplied by
 * pitch.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"

namespace engine {

void AudioSource::SetMixer(Mixer value) {
    mixer = value;
    voice.Tune(mixer, volume, pitch);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    voice.Tune(mixer, volume, pitch);
}

void AudioSource::SetPitch(float value) {
    constexpr float kLowestPitch = 0.01f;
    pitch = std::max(value, kLowestPitch);
    voice.Tune(mixer, volume, pitch);
}

void AudioSource::Play(float startSeconds) {
    // Comes before the checks, so a refused Play still silences the previous clip.
    Stop();
    if (!clip || !IsActiveAndEnabled() || startSeconds >= clip->length) return;
    position = std::max(startSeconds, 0.0f);
    length = clip->length;
    isLooping = loop;
    isPlaying = true;
    voice.Start(*clip, position, loop);
}

void AudioSource::Stop() {
    isPlaying = false;
    voice.Stop();
    voice.Hold(false);
}

void AudioSource::Update() {
    if (!isPlaying || Audio::IsPaused()) return;
    position += Time::RealDelta() * pitch;
    if (position < length) return;
    // The device lags the frame clock a little, so it is left to play out the clip's last moments.
    isPlaying = isLooping;
    // The overshoot is kept: 10.5 s into a 10 s loop goes on from 0.5 s.
    position = isLooping ? std::fmod(position, length) : length;
}

}  // namespace engine

#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A mono sound of known length whose samples are made the first time a device plays it.
// Without a device they are never made, so registering any number of clips costs nothing at start-up.
struct AudioClip {
    static constexpr int kSampleRate = 32000;

    std::string key;
    float length = 0;
    // Writes the sound, within -1..1, into a silent buffer of `length` seconds.
    std::function<void(std::span<float> samples)> synthesise;

    // A key is registered once for the life of the process; registering it again gives the first clip.
    static const AudioClip& Register(AudioClip clip);
    static const AudioClip* Find(std::string_view key);
};

}  // namespace engine

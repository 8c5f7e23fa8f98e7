#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Makes a clip's samples in order, a stretch at a time, so that a long clip is never held whole.
class ClipStream {
public:
    ClipStream() = default;
    virtual ~ClipStream() = default;
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    // Adds the samples that follow the last ones made, within -1..1, to a silent `samples`. After the clip's last
    // sample come its first again.
    virtual void Next(std::span<float> samples) = 0;
};

// A mono sound of known length whose samples are made the first time a device plays it.
// Without a device they are never made, so registering any number of clips costs nothing at start-up.
struct AudioClip {
    static constexpr int kSampleRate = 32000;

    std::string key;
    float length = 0;
    // Writes the sound, within -1..1, into a silent buffer of `length` seconds.
    std::function<void(std::span<float> samples)> synthesise;
    // Where given, a device plays the clip from streams rather than making it whole: one that begins `first` samples
    // in. It may be called on any thread; a first call that takes long is made ahead by Audio::Prepare.
    std::function<std::unique_ptr<ClipStream>(size_t first)> stream;

    // A key is registered once for the life of the process; registering it again gives the first clip.
    static const AudioClip& Register(AudioClip clip);
    static const AudioClip* Find(std::string_view key);
};

}  // namespace engine

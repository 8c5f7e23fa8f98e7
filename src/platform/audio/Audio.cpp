#include "platform/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <limits>
#include <map>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"

namespace engine {
namespace {

constexpr float kSilentDecibels = -80;

using Samples = std::vector<std::int16_t>;

struct Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
    bool isAsleep = false;
    std::map<const AudioClip*, ALuint> buffers;
    std::map<const AudioClip*, std::future<Samples>> preparing;
    std::array<float, 2> mixerDecibels{};
    bool paused = false;
};

Device device;
std::vector<Voice*> voices;

float Gain(Mixer mixer) {
    const float decibels = Audio::Volume(mixer);
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

Samples Synthesise(const AudioClip& clip) {
    std::vector<float> exact(static_cast<size_t>(clip.length * AudioClip::kSampleRate));
    clip.synthesise(exact);
    Samples samples(exact.size());
    std::ranges::transform(exact, samples.begin(), [](float level) {
        return static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
    });
    return samples;
}

ALuint BufferOf(const AudioClip& clip) {
    ALuint& buffer = device.buffers[&clip];
    if (buffer) return buffer;

    auto prepared = device.preparing.extract(&clip);
    const Samples samples = prepared ? prepared.mapped().get() : Synthesise(clip);
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 AudioClip::kSampleRate);
    return buffer;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Looking for a card that is not there makes OpenAL, and ALSA where it is in use, fill the terminal with complaints.
void QuietenDrivers() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
    }
}

void CloseOutput() {
    if (device.context) {
        for (const auto& [clip, buffer] : device.buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(device.context);
    }
    if (device.handle) alcCloseDevice(device.handle);
    device = {.buffers = {}, .preparing = {}, .mixerDecibels = device.mixerDecibels, .paused = device.paused};
}

}  // namespace

bool Audio::Open(Output output) {
    // The game sends nothing to effects such as reverb; leaving their sends out spares most of a megabyte.
    constexpr ALCint kPlayback[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_MONO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          AudioClip::kSampleRate,
                                          ALC_MAX_AUXILIARY_SENDS,
                                          0,
                                          0};
    for (Voice* voice : voices) voice->Release();
    CloseOutput();

    QuietenDrivers();
    device.isLoopback = output == Output::Loopback;
    device.handle = device.isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device.handle)
        device.context = alcCreateContext(device.handle, device.isLoopback ? kLoopbackFormat : kPlayback);
    if (device.context && alcMakeContextCurrent(device.context)) return true;
    CloseOutput();
    return false;
}

void Audio::Close() {
    for (Voice* voice : voices) voice->Release();
    CloseOutput();
    device = {};
}

void Audio::Prepare(const AudioClip& clip) {
    if (!device.context || device.buffers.contains(&clip) || device.preparing.contains(&clip)) return;
    device.preparing[&clip] = std::async(std::launch::async, Synthesise, clip);
}

void Audio::SetVolume(Mixer mixer, float decibels) {
    device.mixerDecibels[static_cast<size_t>(mixer)] = decibels;
    for (Voice* voice : voices) voice->ApplyTuning();
}

float Audio::Volume(Mixer mixer) {
    return device.mixerDecibels[static_cast<size_t>(mixer)];
}

void Audio::SetPaused(bool paused) {
    device.paused = paused;
    for (Voice* voice : voices) voice->ApplyPause();
}

bool Audio::IsPaused() {
    return device.paused;
}

void Audio::SetAsleep(bool asleep) {
    if (!device.context || device.isLoopback || std::exchange(device.isAsleep, asleep) == asleep) return;
    asleep ? alcDevicePauseSOFT(device.handle) : alcDeviceResumeSOFT(device.handle);
}

std::vector<float> Audio::Capture(float seconds) {
    if (!device.isLoopback) return {};
    std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::kSampleRate));
    alcRenderSamplesSOFT(device.handle, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

Voice::Voice() {
    voices.push_back(this);
}

Voice::~Voice() {
    Release();
    std::erase(voices, this);
}

void Voice::Start(const AudioClip& clip, float offsetSeconds, bool loop) {
    if (!device.context) return;
    if (!source) alGenSources(1, &source);
    // The device has run out of channels; this one sound goes unheard.
    if (!source) return;

    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(source, AL_LOOPING, loop);
    alSourcef(source, AL_SEC_OFFSET, offsetSeconds);
    ApplyTuning();
    waitsToPlay = true;
    ApplyPause();
}

void Voice::Stop() {
    waitsToPlay = false;
    if (source) alSourceStop(source);
}

void Voice::Tune(Mixer newMixer, float newVolume, float newPitch) {
    mixer = newMixer;
    volume = newVolume;
    pitch = newPitch;
    ApplyTuning();
}

void Voice::Hold(bool held) {
    isHeld = held;
    ApplyPause();
}

void Voice::ApplyTuning() {
    if (!source) return;
    alSourcef(source, AL_GAIN, std::max(volume, 0.0f) * Gain(mixer));
    alSourcef(source, AL_PITCH, pitch);
}

void Voice::ApplyPause() {
    if (!source) return;
    if (isHeld || device.paused) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) return;
        alSourcePause(source);
        waitsToPlay = true;
    } else if (waitsToPlay) {
        alSourcePlay(source);
        waitsToPlay = false;
    }
}

void Voice::Release() {
    if (source) alDeleteSources(1, &source);
    source = 0;
    waitsToPlay = false;
}

}  // namespace engine

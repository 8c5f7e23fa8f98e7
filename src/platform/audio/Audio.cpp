#include "platform/audio/Audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"

namespace engine {
namespace {

constexpr float kSilentDecibels = -80;
// About 16 ms at the clips' rate: short enough for a click to land with the tap that made it.
constexpr Uint16 kFramesPerCallback = 512;
constexpr float kInt16Scale = std::numeric_limits<std::int16_t>::max();

using Samples = std::vector<std::int16_t>;

// The few samples of a streamed clip that a channel reads between, made a short block ahead as it moves on.
class Streamed {
public:
    Streamed(std::unique_ptr<ClipStream> clipStream, size_t first) : stream(std::move(clipStream)), end(first) {}

    // `at` goes back by a sample at the most.
    float At(size_t at) {
        while (at >= end) MakeMore();
        return block[at + kBlock + 1 - end];
    }

private:
    static constexpr size_t kBlock = 256;

    void MakeMore() {
        block.front() = block.back();
        std::fill(block.begin() + 1, block.end(), 0.0f);
        stream->Next(std::span(block).subspan(1));
        end += kBlock;
    }

    std::unique_ptr<ClipStream> stream;
    std::array<float, kBlock + 1> block{};  // from the sample `kBlock + 1` before `end`
    size_t end;                             // the first sample still to be made
};

// One voice as the mixer sees it. The game thread changes it only with the output locked.
struct Channel {
    const Samples* samples = nullptr;  // the clip made whole,
    std::unique_ptr<Streamed> stream;  // or made as it plays
    size_t size = 0;                   // the clip's samples
    double position = 0;               // in clip samples, counting each time round a loop
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool playing = false;
    bool taken = false;
};

struct Device {
    bool isOpen = false;
    bool isLoopback = false;
    bool isAsleep = false;
    SDL_AudioDeviceID handle = 0;  // none on the loopback output
    SDL_AudioSpec spec{};
    // A clip's samples stay where they are until the output closes: channels point at them.
    std::map<const AudioClip*, Samples> clips;
    std::map<const AudioClip*, std::future<Samples>> preparing;
    std::vector<Channel> channels;  // a voice's `source` is its index plus one
    std::array<float, 2> mixerDecibels{};
    bool paused = false;
};

Device device;
std::vector<Voice*> voices;

// Keeps the speakers' mixing thread out while the game thread changes what it reads. SDL's lock may be taken again
// by the thread that holds it.
class Locked {
public:
    Locked() : handle(device.handle) {
        if (handle) SDL_LockAudioDevice(handle);
    }
    ~Locked() {
        if (handle) SDL_UnlockAudioDevice(handle);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_AudioDeviceID handle;
};

float Gain(Mixer mixer) {
    const float decibels = Audio::Volume(mixer);
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

size_t SampleCount(const AudioClip& clip) {
    return static_cast<size_t>(clip.length * AudioClip::kSampleRate);
}

Samples Synthesise(const AudioClip& clip) {
    std::vector<float> exact(SampleCount(clip));
    clip.synthesise(exact);
    Samples samples(exact.size());
    std::ranges::transform(exact, samples.begin(), [](float level) {
        return static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) * kInt16Scale);
    });
    return samples;
}

const Samples& SamplesOf(const AudioClip& clip) {
    if (const auto made = device.clips.find(&clip); made != device.clips.end()) return made->second;
    auto prepared = device.preparing.extract(&clip);
    // Inserting leaves the other clips in place, so the mixing thread may go on reading them meanwhile.
    return device.clips.emplace(&clip, prepared ? prepared.mapped().get() : Synthesise(clip)).first->second;
}

float SampleAt(Channel& channel, size_t at) {
    if (channel.stream) return channel.stream->At(at);
    return (*channel.samples)[at % channel.size] / kInt16Scale;
}

// Adds one channel to `out`, `step` clip samples an output sample, reading between two samples along a straight line:
// in a loop, between the last and the first.
void MixChannel(Channel& channel, std::span<float> out, double step) {
    const auto size = static_cast<double>(channel.size);
    for (float& mixed : out) {
        if (channel.size == 0 || (!channel.loop && channel.position >= size)) {
            channel.playing = false;
            return;
        }
        const auto at = static_cast<size_t>(channel.position);
        const float here = SampleAt(channel, at);
        const float after = channel.loop || at + 1 < channel.size ? SampleAt(channel, at + 1) : 0.0f;
        const auto fraction = static_cast<float>(channel.position - static_cast<double>(at));
        mixed += channel.gain * (here + (after - here) * fraction);
        channel.position += step;
    }
}

// Mono samples at `rate`, within -1..1.
void Mix(std::span<float> out, int rate) {
    std::ranges::fill(out, 0.0f);
    const double ratio = static_cast<double>(AudioClip::kSampleRate) / rate;
    for (Channel& channel : device.channels) {
        if (channel.playing) MixChannel(channel, out, channel.pitch * ratio);
    }
    for (float& mixed : out) mixed = std::clamp(mixed, -1.0f, 1.0f);
}

template <typename Sample>
void Spread(std::span<const float> mono, Sample* out, int channels) {
    // A mono sound goes to the front left and right alike; any further speakers stay silent.
    const int heard = std::min(channels, 2);
    for (const float level : mono) {
        Sample value{};
        if constexpr (std::is_same_v<Sample, float>)
            value = level;
        else
            value = static_cast<Sample>(level * kInt16Scale);
        for (int i = 0; i < channels; ++i) *out++ = i < heard ? value : Sample{};
    }
}

// The speakers' mixing thread, with the output locked.
void Fill(void* /*unused*/, Uint8* stream, int bytes) {
    const SDL_AudioSpec& spec = device.spec;
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    std::array<float, kFramesPerCallback> mono{};
    for (int frames = bytes / frameBytes; frames > 0;) {
        const std::span chunk = std::span(mono).first(std::min<size_t>(frames, mono.size()));
        Mix(chunk, spec.freq);
        if (spec.format == AUDIO_F32SYS)
            Spread(chunk, reinterpret_cast<float*>(stream), spec.channels);
        else
            Spread(chunk, reinterpret_cast<std::int16_t*>(stream), spec.channels);
        stream += chunk.size() * frameBytes;
        frames -= static_cast<int>(chunk.size());
    }
}

// Takes the device as the machine gives it, where the mixer can write that; SDL converts anything else.
SDL_AudioDeviceID OpenSpeakers() {
    const SDL_AudioSpec wanted{.freq = AudioClip::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .silence = 0,
                               .samples = kFramesPerCallback,
                               .padding = 0,
                               .size = 0,
                               .callback = Fill,
                               .userdata = nullptr};
    for (const int changes :
         {SDL_AUDIO_ALLOW_ANY_CHANGE, SDL_AUDIO_ALLOW_ANY_CHANGE & ~SDL_AUDIO_ALLOW_FORMAT_CHANGE}) {
        const SDL_AudioDeviceID handle = SDL_OpenAudioDevice(nullptr, 0, &wanted, &device.spec, changes);
        if (!handle) return 0;
        if (device.spec.format == AUDIO_F32SYS || device.spec.format == AUDIO_S16SYS) return handle;
        SDL_CloseAudioDevice(handle);
    }
    return 0;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Looking for a card that is not there makes ALSA fill the terminal with complaints.
void QuietenDrivers() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
    }
}

void CloseOutput() {
    if (device.handle) {
        SDL_CloseAudioDevice(device.handle);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device closed;
    closed.mixerDecibels = device.mixerDecibels;
    closed.paused = device.paused;
    device = std::move(closed);
}

}  // namespace

bool Audio::Open(Output output) {
    for (Voice* voice : voices) voice->Release();
    CloseOutput();

    device.isLoopback = output == Output::Loopback;
    if (!device.isLoopback) {
        QuietenDrivers();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        device.handle = OpenSpeakers();
        if (!device.handle) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(device.handle, 0);
    }
    device.isOpen = true;
    return true;
}

void Audio::Close() {
    for (Voice* voice : voices) voice->Release();
    CloseOutput();
    device = {};
}

void Audio::Prepare(const AudioClip& clip) {
    if (!device.isOpen || device.clips.contains(&clip) || device.preparing.contains(&clip)) return;
    device.preparing[&clip] = std::async(std::launch::async, [clip] {
        // A streamed clip is never made whole: what takes long is its first stream.
        if (clip.stream) {
            clip.stream(0);
            return Samples{};
        }
        return Synthesise(clip);
    });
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
    if (!device.handle || std::exchange(device.isAsleep, asleep) == asleep) return;
    SDL_PauseAudioDevice(device.handle, asleep ? 1 : 0);
}

std::vector<float> Audio::Capture(float seconds, int rate) {
    if (!device.isLoopback) return {};
    std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
    Mix(samples, rate);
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
    if (!device.isOpen) return;
    Channel started{.position = std::max(offsetSeconds, 0.0f) * AudioClip::kSampleRate, .loop = loop, .taken = true};
    if (clip.stream) {
        const auto first = static_cast<size_t>(started.position);
        started.stream = std::make_unique<Streamed>(clip.stream(first), first);
        started.size = SampleCount(clip);
    } else {
        started.samples = &SamplesOf(clip);
        started.size = started.samples->size();
    }
    {
        const Locked locked;
        if (!source) {
            const auto free = std::ranges::find(device.channels, false, &Channel::taken);
            source = static_cast<unsigned>(free - device.channels.begin()) + 1;
            if (free == device.channels.end()) device.channels.emplace_back();
        }
        // What the channel played before is let go of once the mixing thread may go on.
        std::swap(device.channels[source - 1], started);
        ApplyTuning();
    }
    waitsToPlay = true;
    ApplyPause();
}

void Voice::Stop() {
    waitsToPlay = false;
    if (!source) return;
    const Locked locked;
    device.channels[source - 1].playing = false;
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
    const Locked locked;
    Channel& channel = device.channels[source - 1];
    channel.gain = std::max(volume, 0.0f) * Gain(mixer);
    channel.pitch = pitch;
}

void Voice::ApplyPause() {
    if (!source) return;
    const Locked locked;
    Channel& channel = device.channels[source - 1];
    if (isHeld || device.paused) {
        // What has finished, or is still waiting, stays as it is.
        if (!channel.playing) return;
        channel.playing = false;
        waitsToPlay = true;
    } else if (waitsToPlay) {
        channel.playing = true;
        waitsToPlay = false;
    }
}

void Voice::Release() {
    if (source) {
        Channel released;
        const Locked locked;
        std::swap(device.channels[source - 1], released);
    }
    source = 0;
    waitsToPlay = false;
}

}  // namespace engine

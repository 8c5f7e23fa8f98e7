#include "scenes/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/motion/Easing.h"

namespace velmora::sounds {
namespace {

constexpr float kRate = engine::AudioClip::kSampleRate;
constexpr float kRadiansPerHertz = 2 * std::numbers::pi_v<float> / kRate;
constexpr float kClickFreeSamples = 0.003f * kRate;

// A dying sine, one multiply-add a sample.
class Resonator {
public:
    Resonator(const Instrument::Partial& partial, double hertz) {
        const double step = hertz * partial.ratio * kRadiansPerHertz;
        const double kept = std::exp(-partial.decay / kRate);
        pull = 2 * kept * std::cos(step);
        damping = kept * kept;
        if (step < std::numbers::pi) next = partial.level * std::sin(step);
    }

    double Next() {
        current = std::exchange(next, pull * next - damping * current);
        return current;
    }

private:
    double pull, damping, current = 0, next = 0;
};

// A delay line that feeds back, losing its highs on every round as an echo does.
class Echo {
public:
    explicit Echo(float seconds) : line(static_cast<size_t>(seconds * kRate)) {}

    float Next(float input) {
        constexpr float kFeedback = 0.72f;
        constexpr float kNeverDenormal = 1e-12f;
        const float output = line[position];
        muffled += 0.45f * (output - muffled);
        line[position] = input + muffled * kFeedback + kNeverDenormal;
        if (++position == line.size()) position = 0;
        return output;
    }

private:
    std::vector<float> line;
    size_t position = 0;
    float muffled = 0;
};

float StrikeEnvelope(size_t sample, size_t count) {
    return std::min(1.0f, sample / kClickFreeSamples) * engine::ease::InCubic(1 - static_cast<float>(sample) / count);
}

float Glide(float from, float to, size_t sample, size_t count) {
    return from * std::pow(to / from, static_cast<float>(sample) / count);
}

}  // namespace

std::span<float> Synth::Stretch(float start, float length) const {
    const auto rest = samples.subspan(std::min(samples.size(), static_cast<size_t>(start * kRate)));
    return rest.first(std::min(rest.size(), static_cast<size_t>(length * kRate)));
}

void Synth::Note(const Instrument& instrument, int pitch, float start, float held, float level) {
    const double hertz = 440 * std::exp2((pitch - Pitch("A4")) / 12.0);
    const auto& partials = instrument.partials;
    Resonator a(partials[0], hertz), b(partials[1], hertz), c(partials[2], hertz), d(partials[3], hertz);

    const float attackStep = 1 / (instrument.attack * kRate);
    const float releaseStep = 1 / (instrument.release * kRate);
    const auto stretch = Stretch(start, held + instrument.release);
    float played = 0;
    float left = static_cast<float>(stretch.size());
    for (float& sample : stretch) {
        const float envelope = std::min(1.0f, std::min(played++ * attackStep, left-- * releaseStep));
        sample += level * envelope * envelope * static_cast<float>(a.Next() + b.Next() + c.Next() + d.Next());
    }
}

void Synth::Slide(float fromHertz, float toHertz, float start, float length, float level) {
    const auto stretch = Stretch(start, length);
    double phase = 0;
    for (size_t i = 0; i < stretch.size(); ++i) {
        phase += Glide(fromHertz, toHertz, i, stretch.size()) * kRadiansPerHertz;
        stretch[i] += level * StrikeEnvelope(i, stretch.size()) * static_cast<float>(std::sin(phase));
    }
}

void Synth::Noise(float fromHertz, float toHertz, float start, float length, float level) {
    const auto stretch = Stretch(start, length);
    std::uniform_real_distribution<float> white(-1, 1);
    float once = 0, twice = 0;
    for (size_t i = 0; i < stretch.size(); ++i) {
        const float openness = 1 - std::exp(-Glide(fromHertz, toHertz, i, stretch.size()) * kRadiansPerHertz);
        once += openness * (white(hiss) - once);
        twice += openness * (once - twice);
        stretch[i] += level * StrikeEnvelope(i, stretch.size()) * twice / std::sqrt(openness);
    }
}

void Synth::Reverb(float level) {
    // Delays with no common beat, so that the echoes blur instead of ringing.
    Echo a(0.0411f), b(0.0537f), c(0.0673f), d(0.0797f);
    for (float& sample : samples)
        sample += level / 4 * (a.Next(sample) - b.Next(sample) + c.Next(sample) - d.Next(sample));
}

void Synth::Master(float peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));

    float left = static_cast<float>(samples.size());
    const float closing = std::min(left / 5, kRate);
    for (float& sample : samples) sample *= peak / loudest * std::min(1.0f, --left / closing);
}

}  // namespace velmora::sounds

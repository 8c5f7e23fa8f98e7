#include "scenes/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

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

// A note as it sounds: its partials dying away under its envelope.
class Sounding {
public:
    Sounding(const Instrument& instrument, int pitch, size_t count, float noteLevel)
        : partials(Partials(instrument, 440 * std::exp2((pitch - Pitch("A4")) / 12.0))),
          attackStep(1 / (instrument.attack * kRate)),
          releaseStep(1 / (instrument.release * kRate)),
          left(static_cast<float>(count)),
          level(noteLevel) {}

    // Adds the note's next samples.
    void AddTo(std::span<float> samples) {
        for (float& sample : samples) {
            const float envelope = std::min(1.0f, std::min(played++ * attackStep, left-- * releaseStep));
            sample +=
                level * envelope * envelope *
                static_cast<float>(partials[0].Next() + partials[1].Next() + partials[2].Next() + partials[3].Next());
        }
    }

    // Goes on as if `count` samples had been added.
    void Skip(size_t count) {
        for (; count > 0; --count, ++played, --left) {
            for (Resonator& partial : partials) partial.Next();
        }
    }

private:
    using Resonators = std::array<Resonator, std::tuple_size_v<decltype(Instrument::partials)>>;

    static Resonators Partials(const Instrument& instrument, double hertz) {
        const auto& p = instrument.partials;
        return {Resonator(p[0], hertz), Resonator(p[1], hertz), Resonator(p[2], hertz), Resonator(p[3], hertz)};
    }

    Resonators partials;
    float attackStep, releaseStep;
    float played = 0, left;
    float level;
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

    void Clear() {
        std::ranges::fill(line, 0.0f);
        position = 0;
        muffled = 0;
    }

private:
    std::vector<float> line;
    size_t position = 0;
    float muffled = 0;
};

// A small hall: four echoes of delays with no common beat, so that they blur instead of ringing.
class Hall {
public:
    explicit Hall(float hallLevel) : level(hallLevel) {}

    void AddTo(std::span<float> samples) {
        for (float& sample : samples)
            sample += level / 4 * (a.Next(sample) - b.Next(sample) + c.Next(sample) - d.Next(sample));
    }

    void Clear() {
        for (Echo* echo : {&a, &b, &c, &d}) echo->Clear();
    }

private:
    float level;
    Echo a{0.0411f}, b{0.0537f}, c{0.0673f}, d{0.0797f};
};

// Brings a clip of `size` samples whose loudest is `loudest` to `peak`, and closes its end (the last second, or fifth
// of a short clip), so that it cannot click.
class Finish {
public:
    Finish(float peak, float loudest, size_t clipSize)
        : scale(peak / loudest), closing(std::min(static_cast<float>(clipSize) / 5, kRate)), size(clipSize) {}

    // `samples` begin `first` samples into the clip.
    void Apply(std::span<float> samples, size_t first) const {
        float left = static_cast<float>(size - first);
        for (float& sample : samples) sample *= scale * std::min(1.0f, --left / closing);
    }

private:
    float scale, closing;
    size_t size;
};

float StrikeEnvelope(size_t sample, size_t count) {
    return std::min(1.0f, sample / kClickFreeSamples) * engine::ease::InCubic(1 - static_cast<float>(sample) / count);
}

float Glide(float from, float to, size_t sample, size_t count) {
    return from * std::pow(to / from, static_cast<float>(sample) / count);
}

// Where a sound from `start` for `length` seconds falls in a clip of `size` samples: its first sample and how many.
std::pair<size_t, size_t> Place(size_t size, float start, float length) {
    const size_t first = std::min(size, static_cast<size_t>(start * kRate));
    return {first, std::min(size - first, static_cast<size_t>(length * kRate))};
}

}  // namespace

struct Score {
    struct Note {
        Instrument instrument;
        int pitch = 0;
        size_t first = 0, count = 0;  // samples
        float level = 0;
    };

    size_t size = 0;
    std::vector<Note> notes;      // as written, which is the order in which they add up
    std::vector<size_t> byStart;  // the notes' places in `notes`, by their first sample
    std::optional<float> reverb, peak;
    float loudest = 0;      // of the clip before its master, once it has been played through
    size_t mostAtOnce = 0;  // notes sounding together
};

namespace {

constexpr size_t kBlock = 256;
// Long enough for the hall to forget what it heard before: its longest echo loses 0.72 a round of 80 ms, so that
// after 4 s, what is left is below 1e-7 of the peak.
constexpr auto kWarmUp = static_cast<size_t>(4 * kRate);

// Plays a score a block at a time, holding only what sounds at that moment: the notes under way and the echoes.
class Performance final : public engine::ClipStream {
public:
    // From `first` on; what the hall holds there is heard into from a few seconds before.
    Performance(std::shared_ptr<const Score> played, size_t first)
        : score(std::move(played)), hall(score->reverb.value_or(0)) {
        if (score->peak && score->loudest > 0) finish.emplace(*score->peak, score->loudest, score->size);
        sounding.reserve(score->mostAtOnce);
        if (score->size == 0) return;
        first %= score->size;
        Restart(first > kWarmUp ? first - kWarmUp : 0);
        std::array<float, kBlock> unheard{};
        while (at < first) {
            const auto block = std::span(unheard).first(std::min(kBlock, first - at));
            std::ranges::fill(block, 0.0f);
            Play(block);
        }
    }

    void Next(std::span<float> samples) override {
        while (!samples.empty() && score->size > 0) {
            if (at == score->size) Restart(0);
            const auto block = samples.first(std::min(samples.size(), score->size - at));
            Play(block);
            samples = samples.subspan(block.size());
        }
    }

    size_t MostAtOnce() const { return mostAtOnce; }

private:
    struct Playing {
        size_t note;  // in the score
        size_t end;   // the sample after its last
        Sounding sounding;
    };

    void Restart(size_t from) {
        at = from;
        next = 0;
        sounding.clear();
        hall.Clear();
    }

    void Play(std::span<float> block) {
        const size_t end = at + block.size();
        for (; next < score->byStart.size(); ++next) {
            const size_t index = score->byStart[next];
            const Score::Note& note = score->notes[index];
            if (note.first >= end) break;
            if (note.first + note.count <= at) continue;  // over before a warm-up began
            Playing voice{index, note.first + note.count, {note.instrument, note.pitch, note.count, note.level}};
            if (note.first < at) voice.sounding.Skip(at - note.first);
            sounding.insert(std::ranges::upper_bound(sounding, index, {}, &Playing::note), voice);
        }
        mostAtOnce = std::max(mostAtOnce, sounding.size());

        for (Playing& voice : sounding) {
            const size_t from = std::max(score->notes[voice.note].first, at);
            voice.sounding.AddTo(block.subspan(from - at, std::min(voice.end, end) - from));
        }
        std::erase_if(sounding, [end](const Playing& voice) { return voice.end <= end; });
        if (score->reverb) hall.AddTo(block);
        if (finish) finish->Apply(block, at);
        at = end;
    }

    std::shared_ptr<const Score> score;
    Hall hall;
    std::optional<Finish> finish;
    std::vector<Playing> sounding;  // in the order the notes were written, as they add up in the whole clip
    size_t next = 0;                // in the score's `byStart`, the first note still to begin
    size_t at = 0;                  // the next sample to play
    size_t mostAtOnce = 0;
};

std::shared_ptr<const Score> Record(void (*compose)(Synth&), size_t size) {
    auto score = std::make_shared<Score>();
    score->size = size;
    Synth synth(*score);
    compose(synth);
    score->byStart.resize(score->notes.size());
    for (size_t i = 0; i < score->byStart.size(); ++i) score->byStart[i] = i;
    std::ranges::stable_sort(score->byStart, {}, [&](size_t i) { return score->notes[i].first; });

    // The master needs the loudest sample of the whole clip, so it is played through once, keeping that alone.
    Performance unmastered(score, 0);
    std::array<float, kBlock> block{};
    for (size_t left = size; left > 0; left -= std::min(left, kBlock)) {
        const auto samples = std::span(block).first(std::min(left, kBlock));
        std::ranges::fill(samples, 0.0f);
        unmastered.Next(samples);
        for (const float sample : samples) score->loudest = std::max(score->loudest, std::abs(sample));
    }
    score->mostAtOnce = unmastered.MostAtOnce();
    return score;
}

}  // namespace

std::span<float> Synth::Stretch(float start, float length) const {
    const auto [first, count] = Place(samples.size(), start, length);
    return samples.subspan(first, count);
}

void Synth::Note(const Instrument& instrument, int pitch, float start, float held, float level) {
    if (score) {
        if (score->reverb || score->peak) throw std::logic_error("A streamed clip's notes come before its reverb");
        const auto [first, count] = Place(score->size, start, held + instrument.release);
        score->notes.push_back({instrument, pitch, first, count, level});
        return;
    }
    const auto stretch = Stretch(start, held + instrument.release);
    Sounding(instrument, pitch, stretch.size(), level).AddTo(stretch);
}

void Synth::Slide(float fromHertz, float toHertz, float start, float length, float level) {
    if (score) throw std::logic_error("A streamed clip plays notes only");
    const auto stretch = Stretch(start, length);
    double phase = 0;
    for (size_t i = 0; i < stretch.size(); ++i) {
        phase += Glide(fromHertz, toHertz, i, stretch.size()) * kRadiansPerHertz;
        stretch[i] += level * StrikeEnvelope(i, stretch.size()) * static_cast<float>(std::sin(phase));
    }
}

void Synth::Noise(float fromHertz, float toHertz, float start, float length, float level) {
    if (score) throw std::logic_error("A streamed clip plays notes only");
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
    if (score)
        score->reverb = level;
    else
        Hall(level).AddTo(samples);
}

void Synth::Master(float peak) {
    if (score) {
        score->peak = peak;
        return;
    }
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    Finish(peak, loudest, samples.size()).Apply(samples, 0);
}

engine::AudioClip StreamedClip(std::string key, float length, void (*compose)(Synth&)) {
    struct Recording {
        std::once_flag once;
        std::shared_ptr<const Score> score;
    };
    const auto size = static_cast<size_t>(length * kRate);
    const auto whole = [compose](std::span<float> samples) {
        Synth synth(samples);
        compose(synth);
    };
    const auto stream = [compose, size, recording = std::make_shared<Recording>()](size_t first) {
        std::call_once(recording->once, [&] { recording->score = Record(compose, size); });
        return std::unique_ptr<engine::ClipStream>(std::make_unique<Performance>(recording->score, first));
    };
    return {std::move(key), length, whole, stream};
}

}  // namespace velmora::sounds

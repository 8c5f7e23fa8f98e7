#pragma once

#include <array>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace velmora::sounds {

// What a note sounds like: four sine partials, each dying away at its own rate, under one attack and release.
struct Instrument {
    struct Partial {
        double ratio = 1;  // to the note's frequency
        double level = 0;
        double decay = 0;  // per second
    };

    std::array<Partial, 4> partials;
    float attack = 0;
    float release = 0;
};

inline constexpr Instrument kMarimba{{{{1, 1, 4.5}, {2, 0.08, 9}, {4, 0.3, 20}, {9.8, 0.05, 60}}}, 0.002f, 0.3f};
inline constexpr Instrument kCelesta{{{{1, 1, 1.9}, {2, 0.3, 3.2}, {3, 0.07, 6}, {4, 0.1, 10}}}, 0.004f, 0.7f};
inline constexpr Instrument kBell{{{{1, 1, 5}, {2, 0.35, 7}, {2.76, 0.16, 12}, {5.4, 0.06, 25}}}, 0.001f, 0.25f};
inline constexpr Instrument kHarp{{{{1, 1, 2.8}, {2, 0.42, 4.5}, {3, 0.16, 7}, {4, 0.06, 11}}}, 0.005f, 0.45f};
inline constexpr Instrument kBass{{{{1, 1, 1.2}, {2, 0.6, 2}, {3, 0.25, 3.5}, {4, 0.1, 6}}}, 0.012f, 0.2f};
inline constexpr Instrument kPad{
    {{{0.998, 1, 0.2}, {1.002, 0.6, 0.2}, {2.001, 0.25, 0.4}, {3, 0.07, 0.6}}}, 0.6f, 0.8f};
inline constexpr Instrument kBrass{{{{1, 1, 0.5}, {2, 0.8, 0.7}, {3, 0.5, 1}, {4, 0.28, 1.6}}}, 0.035f, 0.14f};

// A pitch by its name, as in "C4" (middle C), "F#5" or "Bb3", in semitones with middle C at 60.
constexpr int Pitch(std::string_view name) {
    constexpr int kSemitonesFromC[] = {9, 11, 0, 2, 4, 5, 7};
    return kSemitonesFromC[name.front() - 'A'] + (name[1] == '#') - (name[1] == 'b') + 12 * (name.back() - '0' + 1);
}

struct Score;

// Adds notes, slides and noise to a clip's samples. Times are seconds; what runs past the clip's end is dropped.
class Synth {
public:
    explicit Synth(std::span<float> clipSamples) : samples(clipSamples) {}
    // Writes nothing, but keeps the notes, the reverb and the master as a score for a stream to play.
    explicit Synth(Score& toKeep) : score(&toKeep) {}

    void Note(const Instrument& instrument, int pitch, float start, float held, float level);
    // A sine that glides between two frequencies as it dies away: a pop, a thump or a whistle.
    void Slide(float fromHertz, float toHertz, float start, float length, float level);
    // Noise that dies away while its brightness glides between two frequencies.
    void Noise(float fromHertz, float toHertz, float start, float length, float level);
    // Puts all that has been added so far in a small hall.
    void Reverb(float level);
    // Scales the clip to a peak and closes its end, so that it cannot click.
    void Master(float peak);

private:
    std::span<float> Stretch(float start, float length) const;

    std::span<float> samples;
    Score* score = nullptr;
    // Not the game's random source: whether a clip is ever made must not change the game.
    std::minstd_rand hiss;
};

// A clip of notes, then a reverb and a master at the most, as `compose` writes them. It is played from streams that
// make their samples as the mixer asks for them, so that it is never held whole. The first stream plays it through
// once, unheard, to find the loudest sample that the master needs. `synthesise` still makes it whole.
engine::AudioClip StreamedClip(std::string key, float length, void (*compose)(Synth&));

}  // namespace velmora::sounds

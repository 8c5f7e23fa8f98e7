/*
 * Composes a looping waltz from a table of bars. PlayScore walks the table with a running start
 * time and plays each bar as a melody on top of a chord, all into the Synth it is given. ParkWaltz
 * registers that function as a streamed clip, whose length is worked out from the number of bars.
 */
#include "scenes/sounds/Music.h"

#include <array>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "scenes/sounds/Synth.h"

namespace velmora::sounds {
namespace {

// A beat lasts about 0.58 s at 104 beats a minute, and a bar of three about 1.73 s.
constexpr float kBeat = 60.0f / 104;
constexpr float kEighth = kBeat / 2;
constexpr float kBar = 3 * kBeat;

struct Chord {
    std::string_view bass;
    std::array<std::string_view, 3> voices;
};

// Voiced so that each voice moves by a step or stays where it is.
constexpr Chord kF{"F2", {"A3", "C4", "F4"}};
// The same voices as kF with A in the bass, so only the bass moves between the two.
constexpr Chord kFOverA{"A2", {"A3", "C4", "F4"}};
constexpr Chord kF7{"F2", {"A3", "C4", "Eb4"}};
constexpr Chord kGm7{"G2", {"Bb3", "D4", "F4"}};
constexpr Chord kG7{"G2", {"B3", "D4", "F4"}};
constexpr Chord kAm7{"A2", {"G3", "C4", "E4"}};
constexpr Chord kBb{"Bb2", {"Bb3", "D4", "F4"}};
constexpr Chord kBbm{"Bb2", {"Bb3", "Db4", "F4"}};
constexpr Chord kC{"C3", {"G3", "C4", "E4"}};
constexpr Chord kC7{"C3", {"G3", "Bb3", "E4"}};
constexpr Chord kDm{"D3", {"A3", "D4", "F4"}};

// The melody of a bar is six eighths: a pitch starts a note, "-" holds it and "" rests.
struct Bar {
    Chord chord;
    std::array<std::string_view, 6> melody;
};

constexpr Bar kScore[] = {
    // The theme, ending on a question...
    {kF, {"A4", "-", "C5", "-", "F5", "-"}},
    {kAm7, {"E5", "-", "-", "D5", "C5", "-"}},
    {kBb, {"D5", "-", "F5", "-", "D5", "-"}},
    {kFOverA, {"C5", "-", "-", "-", "A4", "-"}},
    {kGm7, {"Bb4", "-", "-", "C5", "D5", "-"}},
    {kFOverA, {"C5", "-", "A4", "-", "F4", "-"}},
    {kG7, {"G4", "-", "-", "A4", "B4", "-"}},
    {kC7, {"C5", "-", "-", "-", "", ""}},
    // ...and again, answering it.
    {kF, {"A4", "-", "C5", "-", "F5", "-"}},
    {kAm7, {"G5", "-", "-", "F5", "E5", "-"}},
    {kDm, {"F5", "-", "A5", "-", "F5", "-"}},
    {kBb, {"D5", "-", "-", "-", "F5", "-"}},
    {kFOverA, {"C5", "-", "-", "D5", "C5", "A4"}},
    {kC7, {"Bb4", "-", "G4", "-", "E4", "-"}},
    {kF, {"F4", "-", "-", "-", "-", "-"}},
    {kF7, {"", "", "A4", "Bb4", "C5", "Eb5"}},
    // The middle, round the circle of fifths.
    {kBb, {"D5", "-", "-", "-", "F5", "-"}},
    {kC, {"E5", "-", "-", "-", "G5", "-"}},
    {kAm7, {"A5", "-", "-", "G5", "E5", "-"}},
    {kDm, {"F5", "-", "-", "E5", "D5", "-"}},
    {kGm7, {"Bb4", "-", "D5", "-", "G5", "-"}},
    {kG7, {"F5", "-", "-", "E5", "D5", "-"}},
    {kC, {"E5", "-", "-", "-", "D5", "-"}},
    {kC7, {"C5", "-", "Bb4", "-", "G4", "-"}},
    // The theme comes home by way of the minor.
    {kF, {"A4", "-", "C5", "-", "F5", "-"}},
    {kF7, {"A5", "-", "-", "G5", "F5", "-"}},
    {kBb, {"D5", "-", "F5", "-", "Bb5", "-"}},
    {kBbm, {"G5", "-", "F5", "-", "Db5", "-"}},
    {kFOverA, {"C5", "-", "-", "A4", "C5", "F5"}},
    {kC7, {"G5", "-", "-", "-", "E5", "-"}},
    {kF, {"F5", "-", "-", "-", "-", "-"}},
};

void PlayMelody(Synth& synth, const Bar& bar, float start) {
    for (size_t eighth = 0; eighth < bar.melody.size(); ++eighth) {
        const std::string_view name = bar.melody[eighth];
        // Holds do not reach across bars: a "-" at the start of a bar would simply be silent.
        if (name.empty() || name == "-") continue;
        // Counts the holds that follow. In "E5", "-", "-", "D5" the end for E5 is 3, so it lasts
        // three eighths.
        size_t end = eighth + 1;
        while (end < bar.melody.size() && bar.melody[end] == "-") ++end;
        // The note on the first eighth is played louder, to mark the start of the bar.
        synth.Note(kCelesta, Pitch(name), start + eighth * kEighth, (end - eighth) * kEighth, eighth ? 0.8f : 1.0f);
    }
}

void PlayHarmony(Synth& synth, const Chord& chord, float start, bool isLast) {
    constexpr float kStrum = 0.014f;
    synth.Note(kBass, Pitch(chord.bass), start, 2.6f * kBeat, 0.55f);
    // Each voice of the harp enters 14 ms after the one before, so the third is 28 ms late and the
    // chord sounds strummed.
    for (float late = 0; std::string_view voice : chord.voices) {
        synth.Note(kPad, Pitch(voice), start, kBar - kEighth, 0.07f);
        // The harp plays on beats two and three above the bass on one. In the last bar it plays
        // once, for three beats from beat two, and so sounds one beat into the silent bar.
        synth.Note(kHarp, Pitch(voice), start + kBeat + late, isLast ? kBar : kEighth, 0.2f);
        if (!isLast) synth.Note(kHarp, Pitch(voice), start + 2 * kBeat + late, kEighth, 0.14f);
        late += kStrum;
    }
}

void PlayScore(Synth& synth) {
    // The bar must be taken by reference, because the last one is recognised by its address.
    for (float start = 0; const Bar& bar : kScore) {
        PlayMelody(synth, bar, start);
        PlayHarmony(synth, bar.chord, start, &bar == std::end(kScore) - 1);
        start += kBar;
    }
    synth.Reverb(0.4f);
    synth.Master(0.8f);
}

}  // namespace

// The 31 written bars and the silent one make 32, about 55 seconds.
const engine::AudioClip& ParkWaltz() {
    // One silent bar lets the last chord ring out and keeps the repeat on the beat.
    return engine::AudioClip::Register(StreamedClip("ParkWaltz", (std::size(kScore) + 1) * kBar, PlayScore));
}

}  // namespace velmora::sounds

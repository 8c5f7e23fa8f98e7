/*
 * Composes the short sound effects and attaches them, or the music, to controllers. AddSound gives
 * a controller its own SfxData, then fills it from the park waltz or from the sound's row in
 * kEffects. The row's compose function writes notes, slides and noise into the clip, and a final
 * master scales the peak, so levels inside a composer matter only relative to each other.
 */
#include "scenes/sounds/Sounds.h"

#include <initializer_list>
#include <random>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "scenes/sounds/Music.h"
#include "scenes/sounds/Synth.h"
#include "ui/audio/SfxData.h"

namespace velmora {
namespace {

using namespace sounds;
using Notes = std::initializer_list<std::string_view>;

// Everything with a pitch is in F major, like the music that it is heard over.

void Run(Synth& synth, const Instrument& instrument, Notes notes, float start, float step, float held, float level) {
    // A step of 0 leaves the start in place and so sounds the notes as one chord, while Window's
    // step of 0.06 puts C5 at 0.03 s and F5 at 0.09 s.
    for (std::string_view note : notes) {
        synth.Note(instrument, Pitch(note), start, held, level);
        start += step;
    }
}

void Click(Synth& synth) {
    synth.Slide(900, 520, 0, 0.07f, 1);
    synth.Noise(5000, 1500, 0, 0.015f, 0.4f);
}

void Pop(Synth& synth) {
    synth.Slide(300, 1400, 0, 0.13f, 1);
}

void Window(Synth& synth) {
    synth.Noise(500, 4000, 0, 0.2f, 0.25f);
    Run(synth, kMarimba, {"C5", "F5"}, 0.03f, 0.06f, 0.02f, 0.7f);
}

void Coin(Synth& synth) {
    synth.Note(kBell, Pitch("C6"), 0, 0.02f, 0.7f);
    synth.Note(kBell, Pitch("F6"), 0.06f, 0.15f, 1);
}

void Build(Synth& synth) {
    for (float knock : {0.0f, 0.15f, 0.3f}) {
        synth.Slide(330, 120, knock, 0.11f, 1.3f);
        synth.Noise(3500, 600, knock, 0.06f, 1.1f);
    }
    // This short chord lasts 0.04 s held plus kBrass's 0.14 s release, so it ends at 0.66 s, just
    // as the long one begins.
    Run(synth, kBrass, {"A3", "C4", "F4"}, 0.48f, 0, 0.04f, 0.13f);
    Run(synth, kBrass, {"F3", "C4", "F4", "A4"}, 0.66f, 0, 0.45f, 0.14f);
    Run(synth, kCelesta, {"F5", "A5", "C6", "F6"}, 0.66f, 0.06f, 0.2f, 0.3f);
    synth.Reverb(0.3f);
}

void LevelUp(Synth& synth) {
    Run(synth, kMarimba, {"F5", "A5", "C6"}, 0, 0.05f, 0.05f, 0.8f);
    synth.Note(kBell, Pitch("F6"), 0.15f, 0.15f, 0.5f);
}

void Horn(Synth& synth) {
    Run(synth, kBrass, {"F3", "C4"}, 0, 0, 0.16f, 0.5f);
    Run(synth, kBrass, {"F3", "C4"}, 0.36f, 0, 0.6f, 0.5f);
    synth.Reverb(0.5f);
}

void Fireworks(Synth& synth) {
    constexpr int kCrackles = 34;
    synth.Slide(140, 45, 0, 0.45f, 1);
    synth.Noise(2600, 180, 0, 0.7f, 1.4f);
    std::minstd_rand scatter;
    for (int i = 0; i < kCrackles; ++i) {
        // One draw sets both time and level: 0 gives 0.25 s at 0.6, and a value near 1 gives about
        // 1.1 s at 0.15, so later crackles are fainter.
        const float late = std::uniform_real_distribution<float>(0, 1)(scatter);
        synth.Noise(7000, 3000, 0.25f + 0.85f * late, 0.014f, 0.6f - 0.45f * late);
    }
    synth.Reverb(0.45f);
}

void Reward(Synth& synth) {
    Run(synth, kHarp, {"F4", "A4", "C5", "F5", "G5"}, 0, 0.055f, 0.3f, 0.5f);
    Run(synth, kCelesta, {"A5", "C6", "F6"}, 0.28f, 0.055f, 0.3f, 0.55f);
    synth.Reverb(0.4f);
}

// Something knocking inside a chest, faster and faster.
void Rattle(Synth& synth) {
    float pitch = 220;
    // The gaps shrink from 0.16 s to 0.06 s while each knock starts 12% higher than the last, from
    // 220 Hz up to about 434 Hz.
    for (float knock : {0.0f, 0.16f, 0.29f, 0.4f, 0.49f, 0.56f, 0.62f}) {
        synth.Slide(pitch, pitch / 2, knock, 0.08f, 1);
        synth.Noise(3000, 800, knock, 0.04f, 0.7f);
        pitch *= 1.12f;
    }
}

void Flip(Synth& synth) {
    synth.Noise(800, 6000, 0, 0.16f, 0.6f);
    // F6 would ring until 0.21 + 0.2 + 0.7 = 1.11 s, so the 0.8 s clip cuts it short and the
    // master's fade closes the end.
    Run(synth, kCelesta, {"C6", "F6"}, 0.14f, 0.07f, 0.2f, 0.6f);
}

struct Effect {
    Sound sound;
    const char* name;
    void (*compose)(Synth&);
    float length;
    float volume;
    float coolDown;
    float pitchSpread = 0;  // keeps what is heard often from sounding like a machine
};

// Rows are found by their sound, so their order is free, but each sound except Music needs one
// because AddSound uses the search result as it is.
constexpr Effect kEffects[] = {
    {Sound::Click, "Click", Click, 0.12f, 0.4f, 0, 0.05f},
    {Sound::Pop, "Pop", Pop, 0.18f, 0.35f, 0.05f, 0.12f},
    {Sound::Window, "Window", Window, 0.45f, 0.35f, 0.15f},
    {Sound::Coin, "Coin", Coin, 0.5f, 0.22f, 0.07f, 0.015f},
    {Sound::Build, "Build", Build, 1.9f, 0.6f, 0.5f},
    {Sound::LevelUp, "LevelUp", LevelUp, 0.6f, 0.4f, 0.09f},
    {Sound::Horn, "Horn", Horn, 1.7f, 0.2f, 25},
    {Sound::Fireworks, "Fireworks", Fireworks, 1.6f, 0.3f, 0.3f, 0.15f},
    {Sound::Reward, "Reward", Reward, 1.6f, 0.5f, 0.4f},
    {Sound::Rattle, "Rattle", Rattle, 0.8f, 0.5f, 0},
    {Sound::Flip, "Flip", Flip, 0.8f, 0.4f, 0},
};

void SetUpEffect(SfxController& controller, const Effect& effect) {
    // The row can be captured by reference because kEffects has static storage, so it is still
    // there whenever the samples are made.
    const auto synthesise = [&effect](std::span<float> samples) {
        Synth synth(samples);
        effect.compose(synth);
        synth.Master(0.9f);
    };
    SfxData& data = *controller.soundData;
    data.clips = {&engine::AudioClip::Register({effect.name, effect.length, synthesise})};
    data.volume = effect.volume;
    data.randomPitch = effect.pitchSpread > 0;
    data.pitchRange = {1 - effect.pitchSpread, 1 + effect.pitchSpread};
    controller.coolDown = effect.coolDown;
}

void SetUpMusic(SfxController& controller) {
    SfxData& data = *controller.soundData;
    data.clips = {&ParkWaltz()};
    engine::Audio::Prepare(ParkWaltz());
    data.volume = 0.35f;
    data.audioMixer = engine::Mixer::Music;
    controller.loop = true;
}

}  // namespace

SfxController& AddSound(engine::Object& object, Sound sound) {
    auto& controller = object.Add<SfxController>();
    // Fresh data for each controller lets a caller change one sound's volume, as the ticket sound
    // does, without touching others; both set-ups below write into it.
    controller.soundData = std::make_shared<SfxData>();
    if (sound == Sound::Music)
        SetUpMusic(controller);
    else
        SetUpEffect(controller, *std::ranges::find(kEffects, sound, &Effect::sound));
    controller.soundData->name = controller.soundData->clips.front()->key;
    return controller;
}

}  // namespace velmora

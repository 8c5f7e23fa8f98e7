#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

enum class Mixer { Effects, Music };

// The sound output, its two mixers and the global pause. Everything here also works with no output open: the game
// then runs exactly the same, in silence.
class Audio {
public:
    enum class Output { Speakers, Loopback };

    // False when the machine has no such output.
    static bool Open(Output output);
    // Also puts the mixers and the pause back as they were at the start.
    static void Close();

    // Begins making a long clip on another thread, so that playing it later does not hold up a frame.
    static void Prepare(const AudioClip& clip);

    // 0 dB leaves a mixer's sounds as they are; -80 dB and below silences them.
    static void SetVolume(Mixer mixer, float decibels);
    static float Volume(Mixer mixer);

    // Holds every sound where it is, those started meanwhile too.
    static void SetPaused(bool paused);
    static bool IsPaused();
    // Stops mixing for the speakers altogether, for as long as the game is in the background.
    static void SetAsleep(bool asleep);

    // Mixes the next stretch of mono samples on the loopback output, which stands still between calls, at `rate`
    // samples a second, as a device that asked for that would hear them.
    static std::vector<float> Capture(float seconds, int rate = AudioClip::kSampleRate);
};

}  // namespace engine

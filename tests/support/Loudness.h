#pragma once

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"

// The peak of the next stretch of sound on the loopback output, once the mixer has settled on its latest settings.
inline float Loudness(float seconds = 0.1f) {
    engine::Audio::Capture(0.04f);
    float peak = 0;
    for (float sample : engine::Audio::Capture(seconds)) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline constexpr float kSilence = 1e-4f;

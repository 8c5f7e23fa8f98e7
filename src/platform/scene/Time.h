#pragma once

#include <cstdint>

namespace engine {

// The frame clock. It moves only when a frame runs, so a simulated second and a real one look the same to the game.
class Time {
public:
    // Seconds that this frame stands for, with and without the time scale.
    static float Delta() { return delta; }
    static float RealDelta() { return realDelta; }

    // Seconds of frames since start-up, with and without the time scale.
    static double Now() { return now; }
    static double Real() { return real; }

    static std::uint64_t Frame() { return frame; }

    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

private:
    friend class Stage;

    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline float scale = 1;
    static inline double now = 0;
    static inline double real = 0;
    static inline std::uint64_t frame = 0;
};

}  // namespace engine

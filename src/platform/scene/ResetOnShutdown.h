#pragma once

#include <functional>

namespace engine {

// Puts statics back to their first values when the engine shuts down, so that one process can start the game twice:
//     static inline bool inTutorial = false;
//     static inline const engine::ResetOnShutdown reset{inTutorial};
class ResetOnShutdown {
public:
    template <class... Values>
    explicit ResetOnShutdown(Values&... values) {
        (Register([&values, first = values] { values = first; }), ...);
    }

    // For what takes more than an assignment. Runs at every shutdown, after all objects are gone.
    static void Register(std::function<void()> reset);
};

}  // namespace engine

#pragma once

#include <stdexcept>

namespace engine {

// The game cannot run. The message is one line for the player that says what is wrong and what to do.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine

#pragma once

#include <functional>

#include "app/Options.h"

namespace CLI {
class App;
}

namespace velmora {

enum class Program { Game, Drive, Quiz, Bot, Monkey };

// The body of main() for every program: reads the options and runs with them. A bad option, or anything that keeps
// the game from starting, becomes one line on standard error and an exit code that is not 0.
int RunProgram(Program program, int argc, char** argv, const std::function<void(const Options&)>& run,
               const std::function<void(CLI::App&)>& addOwnOptions = {});

}  // namespace velmora

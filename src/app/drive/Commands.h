#pragma once

#include <string>
#include <string_view>

namespace velmora {

class Driver;

// Carries out one line of velmora-drive's language (docs/driving.md) and returns the answer: one line of JSON that
// holds "ok", and "error" when that is false.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace velmora

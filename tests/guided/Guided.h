#pragma once

// What the coverage-guided targets share. Each target is a program of its own that libFuzzer drives through
// LLVMFuzzerTestOneInput; a fault is a crash, a sanitizer's report or a Require that does not hold.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace velmora::guided {

// Stops the run, so that libFuzzer keeps the input that got here.
inline void Require(bool condition, std::string_view fault) {
    if (condition) return;
    std::fprintf(stderr, "FAULT: %.*s\n", static_cast<int>(fault.size()), fault.data());
    std::abort();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace velmora::guided

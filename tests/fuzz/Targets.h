#pragma once

#include <filesystem>

#include "fuzz/Mutator.h"

// Each function is one case: it makes its inputs from the mutator alone, keeps those worth reading in the folder, and
// throws, crashes or hangs if the game does not stand them. It returns how many inputs it tried.
namespace velmora::fuzz {

int FuzzSave(Mutator& mutator, const std::filesystem::path& folder);
int FuzzServices(Mutator& mutator, const std::filesystem::path& folder);
int FuzzSheets(Mutator& mutator, const std::filesystem::path& folder);
int FuzzRichText(Mutator& mutator, const std::filesystem::path& folder);

}  // namespace velmora::fuzz

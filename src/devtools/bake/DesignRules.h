#pragma once

#include <string>
#include <vector>

namespace velmora {

struct DesignData;

// What the game's code takes for granted about its tables: rows it names, references that resolve, numbers it divides
// by, quests that can be finished. Gives one line for each rule that the data breaks.
std::vector<std::string> BrokenDesignRules(const DesignData& design);

}  // namespace velmora

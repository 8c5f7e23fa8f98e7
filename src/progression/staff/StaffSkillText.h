#pragma once

#include <string>

namespace velmora {

struct StaffData;

enum class SkillFigures { Plain, Highlighted };

// What the member's skill does at that level index, in the current language.
std::string StaffSkillText(const StaffData& staff, int lv, SkillFigures figures = SkillFigures::Plain);

}  // namespace velmora

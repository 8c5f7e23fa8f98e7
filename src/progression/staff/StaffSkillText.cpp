/*
 * Builds the sentence about a member's skill by putting one level's figures into its description,
 * in place of {Parameter1} to {Parameter3}. A placeholder directly followed by the translated
 * seconds word becomes a timer text, and one standing alone becomes a plain number. Highlighted
 * figures are wrapped in size and colour tags.
 */
#include "progression/staff/StaffSkillText.h"

#include "core/design/StaffData.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/text/Terms.h"
#include "ui/text/GetTimerTextBySecond.h"

namespace velmora {
namespace {

// A timer text may end in a space, which would stand before the sentence's full stop.
std::string Duration(float seconds) {
    std::string text = GetTimerTextBySecond::ToString(seconds);
    if (text.ends_with(' ')) text.pop_back();
    return text;
}

}  // namespace

std::string StaffSkillText(const StaffData& staff, int lv, SkillFigures figures) {
    const auto styled = [figures](const std::string& figure) {
        return figures == SkillFigures::Plain ? figure : "<size=150%><color=#41D933>" + figure + "</color></size>";
    };
    const StaffData::Data& row = staff.GetCurrentLvData(lv);
    const std::array values{row.GetBuffParameter1Float(), row.GetBuffParameter2Float(), row.GetBuffParameter3Float()};
    const std::string secondsWord = engine::Term("txt_seconds_00");

    std::string text = staff.m_Buff_Description();
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = fmt::format("{{Parameter{}}}", i + 1);
        // Has to come before the plain replacement, which would use up the placeholder and leave
        // the seconds word standing behind a bare number.
        engine::ReplaceAll(text, placeholder + secondsWord, styled(Duration(values[i])));
        engine::ReplaceAll(text, placeholder, styled(engine::FormatNumber(values[i], "f0")));
    }
    return text;
}

}  // namespace velmora

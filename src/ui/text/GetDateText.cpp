/*
 * Converts a Unix time to a date and words its month and day, with the month's name looked up as a
 * term.
 */
#include "ui/text/GetDateText.h"

#include <fmt/format.h>

#include "platform/text/Terms.h"

namespace velmora {

engine::DateTime GetDateText::UnixTimeStampToDateTime(std::int64_t unixTimeStamp) {
    return engine::FromUnixSeconds(unixTimeStamp);
}

std::string GetDateText::GetMonthByInt(int month) {
    return engine::Term(fmt::format("txt_month_{}", month));
}

std::string GetDateText::GetMonthNumberByInt(int month) {
    return fmt::format("{:02}", month);
}

std::string GetDateText::GetDayWithPostFix(int day) {
    // The tens digit decides first: 112 gives 12, then 1, so it takes "th", while 21 gives 2 and
    // goes on to "st".
    const bool isTeen = day % 100 / 10 == 1;
    switch (isTeen ? 0 : day % 10) {
        case 1: return fmt::format("{}st", day);
        case 2: return fmt::format("{}nd", day);
        case 3: return fmt::format("{}rd", day);
        default: return fmt::format("{}th", day);
    }
}

}  // namespace velmora

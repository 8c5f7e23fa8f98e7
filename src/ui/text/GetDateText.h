#pragma once

#include <cstdint>
#include <string>

#include "platform/text/DateTime.h"

namespace velmora {

// The pieces of a date as the player reads them. Months count from 1.
class GetDateText {
public:
    static engine::DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp);
    // The month's name in the current language.
    static std::string GetMonthByInt(int month);
    // "03" for March.
    static std::string GetMonthNumberByInt(int month);
    // "1st", "12th", "23rd".
    static std::string GetDayWithPostFix(int day);
};

}  // namespace velmora

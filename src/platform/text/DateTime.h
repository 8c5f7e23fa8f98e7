#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A wall-clock moment. It carries no zone: it is UTC unless it came from Clock::LocalNow.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct Calendar {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

Calendar CalendarOf(DateTime time);
DateTime FromCalendar(const Calendar& fields);

// Held to the years 1 to 9999, so a wild number from a server cannot overflow.
DateTime FromUnixSeconds(std::int64_t seconds);
std::int64_t ToUnixSeconds(DateTime time);

DateTime AddSeconds(DateTime time, double seconds);
// Negative when `to` is the earlier.
double SecondsBetween(DateTime from, DateTime to);

// The one text form, the same in every locale: "2025/03/09 14:05:00".
std::string DateTimeText(DateTime time);
// Reads that form, also with "-" for "/" and "_" for ":". Nothing for any other text or an impossible date.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace engine

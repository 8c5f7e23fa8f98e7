/*
 * Converts moments to and from calendar fields, Unix seconds and text, with no state kept between
 * calls. Text output goes through CalendarOf, while parsing is left to the date library.
 * FromUnixSeconds and AddSeconds hold their results between the two limits below; FromCalendar
 * does not.
 */
#include "platform/text/DateTime.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {
namespace chrono = std::chrono;
namespace {

constexpr std::int64_t kFirstSecond = -62'135'596'800;  // 0001/01/01 00:00:00
constexpr std::int64_t kLastSecond = 253'402'300'799;   // 9999/12/31 23:59:59

}  // namespace

Calendar CalendarOf(DateTime time) {
    // Floor rather than truncation keeps the time of day positive before 1970: one second before
    // the epoch is 1969/12/31 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count())};
}

DateTime FromCalendar(const Calendar& fields) {
    // The month must be 1 to 12. Other fields carry over: day 30 of February 2025 gives March 2,
    // and hour 24 the next midnight.
    return chrono::sys_days(chrono::year(fields.year) / fields.month / fields.day) + chrono::hours(fields.hour) +
           chrono::minutes(fields.minute) + chrono::seconds(fields.second);
}

DateTime FromUnixSeconds(std::int64_t seconds) {
    return DateTime(chrono::seconds(std::clamp(seconds, kFirstSecond, kLastSecond)));
}

std::int64_t ToUnixSeconds(DateTime time) {
    // Rounds down as CalendarOf does, so half a second before the epoch is -1, not 0.
    return chrono::floor<chrono::seconds>(time).time_since_epoch().count();
}

DateTime AddSeconds(DateTime time, double seconds) {
    const double sum = SecondsBetween(DateTime(), time) + seconds;
    // Clamped before rounding, since llround has no defined result for a value beyond its type.
    // Within the limits a double still holds whole milliseconds exactly.
    return DateTime(chrono::milliseconds(std::llround(std::clamp<double>(sum, kFirstSecond, kLastSecond) * 1000)));
}

double SecondsBetween(DateTime from, DateTime to) {
    return chrono::duration<double>(to - from).count();
}

std::string DateTimeText(DateTime time) {
    const Calendar c = CalendarOf(time);
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    std::string plain(text);
    std::ranges::replace(plain, '-', '/');
    std::ranges::replace(plain, '_', ':');

    std::istringstream in(plain);
    in.imbue(std::locale::classic());
    date::sys_seconds time;
    date::from_stream(in, "%Y/%m/%d %H:%M:%S", time);
    // An impossible date sets the fail state; characters left in the buffer mean that more text
    // followed the seconds.
    if (in.fail() || in.rdbuf()->in_avail() > 0) return std::nullopt;
    return time;
}

}  // namespace engine

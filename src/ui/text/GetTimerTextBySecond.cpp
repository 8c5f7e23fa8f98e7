/*
 * Splits a number of seconds into days, hours, minutes and seconds and words the result in several
 * styles. The public methods first reject values that are not durations, then build a Span. From
 * there they either join one or two Pieces, number and unit word, or fill a language pattern
 * chosen by the largest unit. ToHourOnly stands apart: it takes minutes and does not use Span.
 */
#include "ui/text/GetTimerTextBySecond.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/text/Numbers.h"
#include "platform/text/Terms.h"

namespace velmora {
namespace {

// The order matters: these values index the term tables and the counts, and unit + 1 means the
// next smaller unit.
enum Unit { kDays, kHours, kMinutes, kSeconds };
using TermPerUnit = std::array<std::string_view, 4>;

constexpr TermPerUnit kShortWords{"txt_days_00", "txt_hours_00", "txt_minutes_00", "txt_seconds_00"};
constexpr TermPerUnit kFullWords{"txt_days_full_00", "txt_hours_full_00", "txt_minutes_full_00", "txt_seconds_full_00"};
// Entries follow the order of Unit, not the numbers in the keys, so the days pattern comes first
// although its key ends in 04.
constexpr TermPerUnit kShortPatterns{"txt_timer_04", "txt_timer_01", "txt_timer_02", "txt_timer_03"};
constexpr TermPerUnit kFullPatterns{"txt_timer_full_00", "txt_timer_full_01", "txt_timer_full_02", "txt_timer_full_03"};

// Also false for a value that is not a number.
bool IsDuration(float value) {
    return value >= 0;
}

std::string Sized(const std::string& word, int fontSize) {
    return fontSize > 0 ? fmt::format("<size={}%>{}</size>", fontSize, word) : word;
}

// A duration as days, hours, minutes and seconds.
class Span {
public:
    // Expects a value that has passed IsDuration.
    explicit Span(float second) {
        constexpr double kLongest = 1e15;
        // Rounds to milliseconds before dropping the fraction, so 4.9996 counts as 5 seconds while
        // 59.5 stays 59. The cap keeps the product at 1e18, within the range of long long, even
        // for infinity.
        const long long whole = std::llround(std::min<double>(second, kLongest) * 1000) / 1000;
        // 93784 seconds become 1 day, 2 hours, 3 minutes and 4 seconds. Days have no upper wrap.
        counts = {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
    }

    long long operator[](int unit) const { return counts[unit]; }
    bool IsZero() const { return counts[Largest()] == 0; }

    // The first unit that is not zero, or seconds.
    int Largest(int unit = kDays) const { return unit == kSeconds || counts[unit] > 0 ? unit : Largest(unit + 1); }

private:
    std::array<long long, 4> counts;
};

struct Wording {
    int fontSize = 0;
    bool speltOut = false;
    bool showsZeroLowerUnit = false;
};

std::string Piece(const Span& span, int unit, const Wording& wording) {
    const std::string word = engine::Term(wording.speltOut ? kFullWords[unit] : kShortWords[unit]);
    // The size tag wraps the word alone, so the number keeps the surrounding size.
    return fmt::format("{}{}{}", span[unit], wording.speltOut ? " " : "", Sized(word, wording.fontSize));
}

std::string TwoUnits(const Span& span, const Wording& wording) {
    const int unit = span.Largest();
    // Just the next unit down is considered: a day and five minutes shows the day alone, as its
    // hours are 0. Seconds are tested first because there is no count after them.
    const bool hasLowerUnit = unit != kSeconds && (wording.showsZeroLowerUnit || span[unit + 1] > 0);
    return Piece(span, unit, wording) + (hasLowerUnit ? " " + Piece(span, unit + 1, wording) : "");
}

// False for 0.4 as well, which holds no whole second. The order guards Span against negative and
// non-number values.
bool HasWholeSecond(float second) {
    return IsDuration(second) && !Span(second).IsZero();
}

// Zero is not empty here: the search runs down to seconds and fills that pattern with 0.
std::string FromPattern(const TermPerUnit& patterns, float second, int daysReq) {
    if (!IsDuration(second)) return {};
    const Span span(second);
    // The days form from D equal to daysReq on: the hours form shows hours 0 to 23 only, so a day and five hours
    // would read as five hours, and a whole day as 0 seconds.
    return engine::Term(
        patterns[span.Largest(span[kDays] >= daysReq ? kDays : kHours)],
        {{"DAY", span[kDays]}, {"HOUR", span[kHours]}, {"MIN", span[kMinutes]}, {"SEC", span[kSeconds]}});
}

}  // namespace

std::string GetTimerTextBySecond::ToString(float second, int fontSize) {
    if (!HasWholeSecond(second)) return {};
    const Span span(second);
    // 3600 seconds has 0 minutes and gets the trailing space; 45 seconds has no lower unit and
    // gets none.
    const bool lacksLowerUnit = span.Largest() != kSeconds && span[span.Largest() + 1] == 0;
    return TwoUnits(span, {.fontSize = fontSize}) + (lacksLowerUnit ? " " : "");
}

std::string GetTimerTextBySecond::ToStringMin(float second, int fontSize) {
    return IsDuration(second) ? TwoUnits(Span(second), {.fontSize = fontSize}) : "";
}

std::string GetTimerTextBySecond::ToStringFullMin(float second, int fontSize) {
    return HasWholeSecond(second) ? TwoUnits(Span(second), {.fontSize = fontSize, .showsZeroLowerUnit = true}) : "";
}

std::string GetTimerTextBySecond::ToStringFullWord(float second, int fontSize) {
    return HasWholeSecond(second) ? TwoUnits(Span(second), {.fontSize = fontSize, .speltOut = true}) : "";
}

std::string GetTimerTextBySecond::ToStringSingleUnit(float second, int fontSize) {
    if (!IsDuration(second)) return {};
    const Span span(second);
    return Piece(span, span.Largest(), {.fontSize = fontSize});
}

std::string GetTimerTextBySecond::ToStringMinimal(float second, int daysReq) {
    return FromPattern(kShortPatterns, second, daysReq);
}

std::string GetTimerTextBySecond::ToStringFull(float second, int daysReq) {
    return FromPattern(kFullPatterns, second, daysReq);
}

std::string GetTimerTextBySecond::ToHourOnly(float min, int fontSize) {
    if (!IsDuration(min)) return {};
    // Hours are not split into days: 1500 minutes give 25.
    std::string hours = engine::FormatNumber(min / 60.0, "f1");
    // 120 minutes format as "2.0" and lose the last two characters.
    if (hours.ends_with(".0")) hours.resize(hours.size() - 2);
    return hours + Sized(engine::Term(kShortWords[kHours]), fontSize);
}

}  // namespace velmora

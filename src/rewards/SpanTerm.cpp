/*
 * Splits seconds into units and picks a term key by the largest unit that is not zero.
 */
#include "rewards/SpanTerm.h"

#include "platform/text/Numbers.h"

namespace velmora {

SpanTerm::SpanTerm(float totalSeconds) {
    // Fractions are dropped and negative spans become zero. For example, 93,784 seconds give 1
    // day, 2 hours, 3 minutes and 4 seconds.
    const int whole = std::max(static_cast<int>(totalSeconds), 0);
    days = whole / 86'400;
    hours = whole / 3600 % 24;
    minutes = whole / 60 % 60;
    seconds = whole % 60;
}

std::string SpanTerm::KeyFromDays(std::string_view family) const {
    return fmt::format("{}_0{}", family, days > 0 ? 0 : hours > 0 ? 1 : minutes > 0 ? 2 : 3);
}

std::string SpanTerm::KeyFromHours(std::string_view family) const {
    return fmt::format("{}_0{}", family, hours > 0 ? 0 : minutes > 0 ? 1 : 2);
}

engine::TermParams SpanTerm::Params(float multiplier) const {
    return {{"DAY", days},
            {"HOUR", hours},
            {"MIN", minutes},
            {"SEC", seconds},
            {"MULTIPLIER", engine::FormatNumber(multiplier)}};
}

}  // namespace velmora

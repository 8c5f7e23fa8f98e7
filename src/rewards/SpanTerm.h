#pragma once

#include <string>
#include <string_view>

#include "platform/text/Terms.h"

namespace velmora {

// A duration for a family of terms that word it by its largest unit: "<family>_00", "<family>_01" and so on.
struct SpanTerm {
    explicit SpanTerm(float totalSeconds);

    // The family starts at days.
    std::string KeyFromDays(std::string_view family) const;
    // The family starts at hours, and whole days are lost.
    std::string KeyFromHours(std::string_view family) const;
    // DAY, HOUR, MIN, SEC and MULTIPLIER.
    engine::TermParams Params(float multiplier) const;

    int days, hours, minutes, seconds;
};

}  // namespace velmora

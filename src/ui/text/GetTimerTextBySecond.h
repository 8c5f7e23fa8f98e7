#pragma once

#include <string>

namespace velmora {

// Every countdown and duration the player reads, in the current language. A negative time is empty text.
// A `fontSize` above 0 sets the unit words to that percentage of the surrounding size.
class GetTimerTextBySecond {
public:
    // "1m 15s", "1m " (the space stays), and nothing for zero.
    static std::string ToString(float second, int fontSize = 0);
    // "1m 15s", "1m", "0s".
    static std::string ToStringMin(float second, int fontSize = 0);
    // "1m 15s", "1m 0s", and nothing for zero.
    static std::string ToStringFullMin(float second, int fontSize = 0);
    // As ToStringMin with the units spelt out, and nothing for zero.
    static std::string ToStringFullWord(float second, int fontSize = 0);
    // The largest unit alone: "1m".
    static std::string ToStringSingleUnit(float second, int fontSize = 0);

    // The language's own pattern for the largest unit. Days show from `daysReq` days on.
    static std::string ToStringMinimal(float second, int daysReq = 1);
    static std::string ToStringFull(float second, int daysReq = 1);

    // "1.5h" for 90 minutes.
    static std::string ToHourOnly(float min, int fontSize = 0);
};

}  // namespace velmora

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/bot/VisitReport.h"

namespace velmora {
class Driver;
}

namespace velmora::bot {

// The days of a player who visits the park four times a day for ten minutes. Between two visits the game is in turn
// left in the background, or quit and started again. While it lives it takes the log, and reports errors as faults.
class Playthrough {
public:
    static constexpr int kVisitsADay = 4;

    // `options.now` is the time of the first visit.
    explicit Playthrough(Options options);
    ~Playthrough();

    VisitReport PlayNextVisit();

private:
    void ComeBack();

    Options options;
    int visitCount = 0;
    int lastClaimVisit = 0;
    std::vector<std::string> errors;
    std::unique_ptr<Driver> driver;
};

}  // namespace velmora::bot

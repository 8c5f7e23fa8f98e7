#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers/SuperBigFloat.h"

namespace velmora::bot {

// What happened in one visit to the park. Times are seconds since the visit began.
struct VisitReport {
    struct Moment {
        double time;
        std::string what;
    };

    int day = 0;    // from 1
    int visit = 0;  // of that day, from 1

    std::optional<double> tutorialDone;
    std::map<int, double> islandsReached;  // by the island's number, from 1
    std::vector<Moment> acquired;          // builds, managers and investments
    int levels = 0;
    double longestWait = 0;  // without a purchase

    std::vector<std::string> questsClaimed;
    std::string quest;  // the one left open

    int videos = 0;
    int staffLevels = 0;
    std::map<std::string, int> popUps;  // the windows that opened by themselves, and how often

    SuperBigFloat idleFigure;  // on the HUD, at the end
    // Ticket money over what the HUD's figure promised, while every structure had its manager and its usual speed.
    std::optional<float> realOverIdle;

    // What should have worked and did not: error lines, missing terms, buttons that did nothing, a stalled game.
    std::vector<std::string> faults;
};

// A few lines for a person to read.
std::string Describe(const VisitReport& report);

}  // namespace velmora::bot

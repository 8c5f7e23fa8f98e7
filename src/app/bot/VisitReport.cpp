/*
 * Lays out a visit's report as text: a line of key figures, then what happened, with the faults at
 * the end. Parts with nothing in them are left out, but the open quest has its line in any case.
 */
#include "app/bot/VisitReport.h"

#include <fmt/format.h>

namespace velmora::bot {
namespace {

std::string Minutes(double seconds) {
    // Rounded before it is split, so 59.6 seconds read 1:00 and not 0:60.
    const long whole = std::lround(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

std::string Describe(const VisitReport& report) {
    std::string text =
        fmt::format("Day {}, visit {}: idle {}/s", report.day, report.visit, report.idleFigure.ToString());
    if (report.realOverIdle) text += fmt::format(" (real x{:.2f})", *report.realOverIdle);
    text += fmt::format(", {} levels, longest wait {}, {} videos, {} staff levels\n", report.levels,
                        Minutes(report.longestWait), report.videos, report.staffLevels);

    const auto line = [&](std::string_view heading, const auto& items, const auto& describe) {
        if (items.empty()) return;
        // The heading is padded to eight characters, so that the items of all such lines start in
        // the same column.
        text += fmt::format("  {:<8}", heading);
        for (std::string_view comma; const auto& item : items) {
            // The exchange gives an empty separator before the first item and a comma before the
            // later ones.
            text += fmt::format("{}{}", std::exchange(comma, ", "), describe(item));
        }
        text += '\n';
    };
    if (report.tutorialDone) text += fmt::format("  TUTORIAL finished at {}\n", Minutes(*report.tutorialDone));
    for (const auto& [island, time] : report.islandsReached) {
        text += fmt::format("  ISLAND {} reached on day {}, visit {}, at {}\n", island, report.day, report.visit,
                            Minutes(time));
    }
    line("bought", report.acquired, [](const auto& item) { return item.what + " " + Minutes(item.time); });
    line("pop-ups", report.popUps, [](const auto& item) { return fmt::format("{} x{}", item.first, item.second); });
    line("claimed", report.questsClaimed, std::identity());
    text += fmt::format("  quest   {}\n", report.quest);
    for (const std::string& fault : report.faults) text += fmt::format("  FAULT   {}\n", fault);
    return text;
}

}  // namespace velmora::bot

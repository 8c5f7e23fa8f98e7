/*
 * Plays the game through a series of visits, four a day, and reports on each. The first visit uses
 * the driver made in the constructor; before each later one ComeBack moves the clock on, either by
 * sending the running game away or by starting it anew on the same data folder. Log errors gather
 * through a listener between reports and are handed over with the next one.
 */
#include "app/bot/Playthrough.h"

#include <chrono>

#include "app/bot/Visit.h"
#include "app/drive/Driver.h"
#include "platform/host/Clock.h"
#include "platform/scene/Log.h"
#include "platform/text/Terms.h"

namespace velmora::bot {
using namespace engine;
using namespace std::chrono_literals;
namespace {

constexpr std::int64_t kDefaultStart = 1'750'060'800;  // Monday 2025/06/16 08:00:00 UTC
constexpr std::chrono::duration<double> kVisitLength = 10min;
// Breakfast, lunch, the way home and bedtime, counted from the first.
constexpr std::chrono::seconds kVisitTimes[Playthrough::kVisitsADay] = {0h, 4h + 30min, 9h + 30min, 13h + 30min};

}  // namespace

Playthrough::Playthrough(Options startOptions) : options(std::move(startOptions)) {
    options.now = options.now.value_or(kDefaultStart);
    // Set before the driver exists, so that errors during the start are caught too. A line is kept
    // once until the next report empties the list.
    Log::SetListener([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error && std::ranges::count(errors, line) == 0) errors.emplace_back(line);
    });
    driver = std::make_unique<Driver>(options);
    // The given save is for the first start only. Left in place, it would overwrite the progress
    // at each restart.
    options.save.clear();
}

Playthrough::~Playthrough() {
    if (driver) driver->Quit();
    driver.reset();
    // Cleared last, since quitting may still log and the listener writes to this object.
    Log::SetListener({});
}

VisitReport Playthrough::PlayNextVisit() {
    if (visitCount > 0) ComeBack();
    driver->Boot();

    VisitReport report = Visit(*driver, visitCount).Play(kVisitLength.count());
    // Counted from 1 for the reader: visitCount 5 is day 2, visit 2.
    report.day = visitCount / kVisitsADay + 1;
    report.visit = visitCount % kVisitsADay + 1;
    for (const std::string& line : std::exchange(errors, {})) report.faults.push_back("error: " + line);
    for (const std::string& key : Terms::Missing()) report.faults.push_back("missing term: " + key);
    if (report.levels == 0 && report.acquired.empty()) report.faults.push_back("the visit afforded nothing");
    if (!report.questsClaimed.empty()) lastClaimVisit = visitCount;
    // Four visits without a claimed quest are allowed and the fifth is a fault: after a claim at
    // visitCount 3, the first fault comes at 8.
    if (visitCount - lastClaimVisit > kVisitsADay) report.faults.push_back("stuck on " + report.quest);
    ++visitCount;
    return report;
}

void Playthrough::ComeBack() {
    // Counted from the first start, not from the last visit, so the length of visits does not
    // shift the timetable. For visitCount 6 it is 24 h + 9 h 30 min.
    const std::chrono::seconds sinceStart = 24h * (visitCount / kVisitsADay) + kVisitTimes[visitCount % kVisitsADay];
    const std::int64_t due = *options.now + sinceStart.count();
    // Odd counts, the second and fourth visits of a day, return to the running game; even ones
    // restart it, so both ways back are exercised.
    if (visitCount % 2 == 1) return driver->Away(static_cast<double>(due - Clock::UnixNow()));

    driver->Quit();
    // Without this, make_unique below would build the new driver while the old one was still
    // alive.
    driver.reset();
    Options restart = options;
    restart.now = due;
    // With the same seed every start would roll the same chests.
    restart.seed = options.seed.value_or(1) * 1000 + visitCount;
    driver = std::make_unique<Driver>(restart);
}

}  // namespace velmora::bot

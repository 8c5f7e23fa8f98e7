#include "app/monkey/Monkey.h"

#include <fmt/ranges.h>

#include "core/Data.h"
#include "core/save/PlayerData.h"
#include "core/support/Lists.h"
#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "platform/scene/Time.h"

namespace velmora {
using namespace engine;
namespace {

constexpr std::int64_t kDefaultNow = 1'750'075'200;  // a Monday noon on which the festival is live
constexpr std::size_t kActionsKept = 40;
constexpr double kShortestSpree = 20;
constexpr double kLongestSpree = 300;
// Some faults need time to build up, so after one start in so many the monkey neither quits nor kills for an hour.
constexpr std::size_t kLongStayOdds = 12;
constexpr double kLongStay = 3600;

}  // namespace

Monkey::Monkey(Options startOptions)
    : options(std::move(startOptions)),
      dice(options.seed.value_or(1)),
      inspector([this](const std::string& fault) { Report(fault); }) {
    options.now = options.now.value_or(kDefaultNow);
}

void Monkey::Play(double seconds) {
    const double end = Seconds() + seconds;
    if (!driver) Start();
    while (Seconds() < end) {
        const double spreeEnd = std::min(end, Seconds() + dice.Between(kShortestSpree, kLongestSpree));
        while (Seconds() < spreeEnd) {
            Act();
            ++actionCount;
            if (driver->HasQuit()) {
                // Anything but the game's own quit button is a signal to the process.
                if (!Device::isQuitRequested) return;
                Restart(false, AnyTimeAway());
            }
            Look();
        }
        Escape();
        Look();
    }
}

double Monkey::Seconds() const {
    return secondsBeforeThisStart + (driver ? Time::Real() : 0);
}

void Monkey::Start() {
    driver.emplace(options);
    options.save.clear();
    if (beforeBoot) beforeBoot();
    driver->Boot();
    staysUntil = Seconds() + (dice.OneIn(kLongStayOdds) ? kLongStay : 0);
}

void Monkey::Restart(bool isKilled, double secondsLater) {
    Note(fmt::format("{}, and start {:.0f} s later", isKilled ? "kill" : "quit", secondsLater));
    const auto startAgain = [&] {
        if (!isKilled) driver->Quit();
        options.now = ToUnixSeconds(AddSeconds(Clock::UtcNow(), secondsLater));
        options.seed = dice.Below(std::numeric_limits<std::uint32_t>::max());
        secondsBeforeThisStart = Seconds();
        driver.reset();
        Start();
    };
    // A game that begins afresh had nothing yet to keep.
    isKilled || Saved().StartsAfresh() ? startAgain() : inspector.ExpectNoLossFrom("quitting", startAgain);
}

void Monkey::Look() {
    inspector.Inspect();
    for (std::string& window : driver->Windows()) windowsSeen.insert(std::move(window));
    for (; announced < findings.size(); ++announced) {
        if (onFinding) onFinding(Finding(findings[announced]), *driver);
    }
}

void Monkey::Note(std::string_view action) {
    lastActions.push_back(fmt::format("{:10.2f}  {}  [{}]", Seconds(), action, fmt::join(driver->Windows(), " ")));
    if (lastActions.size() > kActionsKept) lastActions.pop_front();
}

void Monkey::Report(const std::string& fault) {
    if (FindBy(findings, &Finding::fault, fault)) return;
    findings.push_back({fault, Seconds(), fmt::format("{}", fmt::join(lastActions, "\n"))});
}

}  // namespace velmora

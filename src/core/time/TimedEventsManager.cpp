#include "core/time/TimedEventsManager.h"

#include "core/support/OutliveScenes.h"
#include "core/support/Utils.h"
#include "platform/host/Clock.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace velmora {

using engine::Files;

namespace {

// No code adds timers, so the file holds what a scene lists: a few, each a hundred bytes or so. A larger file is not
// one that the game wrote, and read as a list it could take gigabytes (each "{}" a whole timer).
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 10;
// Far more timers than a scene lists, and few enough to be written back within the bytes read.
constexpr std::size_t kMostTimers = 100;

}  // namespace

bool TimedEvent::HasRunOut() const {
    const double length = ((days * 24.0 + hours) * 60 + minutes) * 60;
    return engine::SecondsBetween(engine::FromUnixSeconds(eventStartUnix), engine::Clock::UtcNow()) > length;
}

void TimedEvent::Fields(engine::Record& r) {
    r("eventTitle", eventTitle);
    r("repeating", repeating);
    r("days", days);
    r("hours", hours);
    r("minutes", minutes);
    r("completed", completed);
    r("eventStartUnix", eventStartUnix);
}

void TimedEventsSave::Fields(engine::Record& r) {
    r("allEvents", allEvents, kMostTimers);
}

void TimedEventsManager::Awake() {
    if (!OutliveScenes(*this, instance)) return;
    LoadTimedEvents();
    Run(KeepChecking());
}

engine::Routine TimedEventsManager::KeepChecking() {
    for (;;) {
        CheckTimedRefresh();
        co_await engine::Seconds(eventCheckInterval);
    }
}

void TimedEventsManager::LoadTimedEvents() {
    const auto path = Files::DataPath(fileName);
    const auto text = Files::Read(path, kMaxFileBytes);
    TimedEventsSave read = timedEvents;
    engine::Record::Damage damage;
    if (text && engine::FromJson(*text, read, &damage)) {
        if (damage.count > 0) {
            engine::Log::Warning("{} holds {} values that its timers cannot keep, the first at {}; they are left out.",
                                 path.string(), damage.count, damage.first);
        }
        // Each timer is written whole, so even a hundred of them could outgrow the file if their titles are long.
        if (engine::ToJson(read).size() <= kMaxFileBytes) {
            timedEvents = std::move(read);
            return;
        }
        engine::Log::Warning("{} would be written back larger than the {} bytes that timers take, and is replaced.",
                             path.string(), kMaxFileBytes);
    }
    if (std::error_code error; std::filesystem::file_size(path, error) > kMaxFileBytes && !error) {
        engine::Log::Warning("{} is larger than the {} bytes that timers take, and is replaced.", path.string(),
                             kMaxFileBytes);
    }
    ResetTimedEvents();
    SaveTimedEvents();
}

void TimedEventsManager::SaveTimedEvents() const {
    Files::Write(Files::DataPath(fileName), engine::ToJson(timedEvents), kMaxFileBytes);
}

void TimedEventsManager::ResetTimedEvents() {
    for (TimedEvent& timer : timedEvents.allEvents) timer.eventStartUnix = Utils::GetCurrentTimeSeconds();
}

void TimedEventsManager::CheckTimedRefresh() {
    for (TimedEvent& timer : timedEvents.allEvents) {
        if (!timer.HasRunOut()) continue;
        if (!timer.completed) OnTimedEventComplete(timer);
        if (!timer.repeating) continue;
        timer.eventStartUnix = Utils::GetCurrentTimeSeconds();
        timer.completed = false;
    }
}

}  // namespace velmora

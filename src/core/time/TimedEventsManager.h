#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/support/Utils.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace engine {
class Record;
}

namespace velmora {

// A named timer on the wall clock.
struct TimedEvent {
    std::string eventTitle = "Event Title";
    bool repeating = true;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    bool completed = false;  // a timer that does not repeat is reported at every check until a listener sets this
    std::int64_t eventStartUnix = Utils::GetCurrentTimeSeconds();

    bool HasRunOut() const;

    void Fields(engine::Record& r);
};

struct TimedEventsSave {
    std::vector<TimedEvent> allEvents;

    void Fields(engine::Record& r);
};

// Keeps timers in a file of their own and reports those that have run out. Without a readable file it starts from
// the list that the scene gave it. The first manager outlives scene changes.
class TimedEventsManager : public engine::Component {
public:
    static inline engine::Ref<TimedEventsManager> instance;
    static inline engine::Event<TimedEvent&> OnTimedEventComplete;

    float eventCheckInterval = 2;
    TimedEventsSave timedEvents;
    std::string fileName = "TimeEvents";

    void LoadTimedEvents();
    void SaveTimedEvents() const;
    void ResetTimedEvents();
    void CheckTimedRefresh();

private:
    void Awake() override;
    void OnAppQuit() override { SaveTimedEvents(); }
    engine::Routine KeepChecking();
};

}  // namespace velmora

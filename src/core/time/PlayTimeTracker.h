#pragma once

#include "platform/scene/Component.h"
#include "platform/text/DateTime.h"

namespace velmora {

// Keeps the date of the first run and a count of play sessions in the preferences, outside the save.
// A start within half an hour of the last end continues that session. The first tracker outlives scene changes.
class PlayTimeTracker : public engine::Component {
public:
    static inline engine::Ref<PlayTimeTracker> instance;

    float timePlaying = 0;
    int cachedSessionCount = 0;  // stays 0 when this start continues a session
    int cachedDayPassed = 0;

    // Rounded to the nearest day.
    int GetDaysPassed() const;
    int GetMinutePassed() const;
    static int GetSessionCount();

private:
    void Awake() override;
    void Start() override;
    void Update() override { timePlaying += engine::Time::RealDelta(); }
    void OnAppQuit() override { SetLastSessionEnd(); }

    void SetStartDate();
    void SetSessionCount();
    void SetLastSessionEnd();

    // Local times.
    engine::DateTime startDate;
    engine::DateTime lastSessionEndTime;
};

}  // namespace velmora

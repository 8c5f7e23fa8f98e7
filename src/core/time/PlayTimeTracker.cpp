/*
 * Dates the first run and counts sessions, using text and numbers kept in the preferences. Start
 * needs the stored dates first: the session count compares the last end with now, and the day
 * count is taken from the start date. Quitting stores a new end for the next start to compare
 * with.
 */
#include "core/time/PlayTimeTracker.h"

#include "core/support/OutliveScenes.h"
#include "platform/host/Clock.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"

namespace velmora {

using engine::Clock;
using engine::Preferences;
namespace Log = engine::Log;

namespace {

constexpr const char* kFirstRunKey = "DateInitialized";
constexpr const char* kLastEndKey = "LastSessionEndTime";
constexpr const char* kSessionCountKey = "SessionCountInitialized";
constexpr int kMinutesBetweenSessions = 30;

std::optional<engine::DateTime> StoredTime(const char* key) {
    return engine::ParseDateTime(Preferences::GetString(key));
}

engine::DateTime StoreNow(const char* key) {
    const engine::DateTime now = Clock::LocalNow();
    Preferences::SetString(key, engine::DateTimeText(now));
    return now;
}

}  // namespace

void PlayTimeTracker::Awake() {
    OutliveScenes(*this, instance);
}

void PlayTimeTracker::Start() {
    SetStartDate();
    SetSessionCount();
    cachedDayPassed = GetDaysPassed();
}

void PlayTimeTracker::SetStartDate() {
    const auto stored = StoredTime(kFirstRunKey);
    // A missing or unreadable date is replaced by now, so the day count begins again at 0.
    startDate = stored ? *stored : StoreNow(kFirstRunKey);
}

void PlayTimeTracker::SetSessionCount() {
    const auto lastEnd = StoredTime(kLastEndKey);
    if (lastEnd) lastSessionEndTime = *lastEnd;
    if (Preferences::HasKey(kSessionCountKey)) {
        // With 29 minutes passed the session goes on; with 30, or with no readable end, a new one
        // is counted. The very first run has no count yet and skips to 1.
        if (lastEnd && GetMinutePassed() < kMinutesBetweenSessions) return;
        SetLastSessionEnd();
    }
    cachedSessionCount = GetSessionCount() + 1;
    Preferences::SetInt(kSessionCountKey, cachedSessionCount);
}

void PlayTimeTracker::SetLastSessionEnd() {
    lastSessionEndTime = StoreNow(kLastEndKey);
    if (!Preferences::Flush()) Log::Warning("The session's end waits in memory for the next save.");
}

int PlayTimeTracker::GetDaysPassed() const {
    // After 13 hours this is already 1.
    return static_cast<int>(std::chrono::round<std::chrono::days>(Clock::LocalNow() - startDate).count());
}

int PlayTimeTracker::GetMinutePassed() const {
    return static_cast<int>(engine::SecondsBetween(lastSessionEndTime, Clock::LocalNow()) / 60);
}

int PlayTimeTracker::GetSessionCount() {
    return Preferences::GetInt(kSessionCountKey);
}

}  // namespace velmora

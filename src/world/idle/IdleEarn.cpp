#include "world/idle/IdleEarn.h"

#include "core/Data.h"
#include "core/GameDataController.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "core/support/Utils.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/scene/Log.h"
#include "platform/text/Numbers.h"
#include "platform/text/Terms.h"
#include "rewards/offline/OfflinePanel.h"
#include "world/World.h"

namespace velmora {

void IdleEarn::Awake() {
    GameController::onWorldSpawned.Add(this, &IdleEarn::OnWorldSpawned);
    GameDataController::onAppUnpause.Add(this, &IdleEarn::OnAppUnpauseEarning);
    DebugPanel::onIdleEarningCheat.Add(this, [this](int seconds) { DoIdleEarn(seconds, true); });
}

// The quit stamp stays until the coins are collected, so quitting with the popup open loses nothing. With nothing to
// collect it must move on, or the time played from here would later be paid as time away.
void IdleEarn::OnWorldSpawned(World& spawned) {
    world = spawned;
    Save().isCollectedOfflineIdleEarn = false;
    if (Saved().isTutorialSuccess && Utils::SecondsSince(Saved().dtOnQuit)) {
        engine::Log::Info("secNow:{0}   {0}", Utils::GetCurrentTimeSecondsDouble());
    }
    if (!CatchUpSince(Saved().dtOnQuit)) Save().isCollectedOfflineIdleEarn = true;
}

void IdleEarn::OnAppUnpauseEarning() {
    if (world && !OfflinePanel::isOfflinePanelTurnOn) CatchUpSince(Saved().dtOnPause);
}

bool IdleEarn::CatchUpSince(const std::string& stamp) {
    const auto since = Utils::SecondsSince(stamp);
    if (!since || !Saved().isTutorialSuccess) return false;

    // A clock that was set back must not revive skills or lengthen timers.
    const double away = std::max(*since, 0.0);
    onCalculateOfflineTimer(static_cast<float>(away));
    return DoIdleEarn(away, false);
}

bool IdleEarn::DoIdleEarn(double secPass, bool ignoreMinIdleTime) {
    const float maxSeconds = Tuning().maxHourIdleEarn * 3600 + Design().GetCurrentStaffIdleEarnMinutesBonus();
    const float seconds = std::min(static_cast<float>(secPass), maxSeconds);
    if (seconds <= Tuning().minIdleTime && !ignoreMinIdleTime) return false;

    const float minutes = seconds / 60;
    const float maxMinutes = maxSeconds / 60;
    const std::string maxText = engine::FormatNumber(maxMinutes, "f0");
    const std::string minutesText = fmt::format("{}/{} {}", engine::FormatNumber(minutes, "f0"), maxText,
                                                engine::Term("txt_panel_offline_minutes_00"));
    onIdleEarning(world->GetIdleEarning(true).Multiply(minutes), minutesText,
                  maxText + engine::Term("txt_panel_offline_min_00"), minutes / maxMinutes);
    return true;
}

}  // namespace velmora

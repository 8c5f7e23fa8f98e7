#pragma once

#include <string>

#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Component.h"

namespace velmora {

class World;

// Measures the time the player was away, at a cold start and on each return from the background, once the tutorial is
// done. It only announces: the timers catch up on one event, and the offline popup pays on the other.
class IdleEarn : public engine::Component {
public:
    // Coins, "90/120 minutes", "120min", and the part of the cap that was used.
    static inline engine::Event<const SuperBigFloat&, const std::string&, const std::string&, float> onIdleEarning;
    // Seconds away: not capped, never negative.
    static inline engine::Event<float> onCalculateOfflineTimer;

private:
    void Awake() override;
    void OnWorldSpawned(World& spawned);
    void OnAppUnpauseEarning();
    // These two answer whether there were earnings to offer.
    bool CatchUpSince(const std::string& stamp);
    bool DoIdleEarn(double secPass, bool ignoreMinIdleTime);

    engine::Ref<World> world;
};

}  // namespace velmora

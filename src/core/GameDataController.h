#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Data.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/services/Store.h"

namespace velmora {

// Saves whenever the app leaves the foreground and announces its return. It also knows which structures this world
// may show and which the shop sells, and relays the developer's switches. The data itself is reached through Data.h.
class GameDataController : public engine::Component {
public:
    static inline engine::Ref<GameDataController> Instance;

    // Once per absence, however many signals the return brings. The absence began at the record's `dtOnPause`.
    static inline engine::Event<> onAppUnpause;
    // A store purchase completed; it is in `args`.
    static inline engine::Event<> onIAPBought;

    static inline engine::Event<bool> onPauseAutomaticFacility;
    static inline engine::Event<bool, float> onSetSpawnBoat;
    static inline engine::Event<float> onForceSpawnBoatAtDistance;
    static inline engine::Event<int> onForceSpawnMoreBoat;

    engine::StorePurchase args;

    void RefreshCurrentWorldAvailableStructures();
    bool IsWorldHadUID(std::string_view uid) const;
    bool IsStructuresIsIAP(std::string_view uid) const;

    static void SetAutomaticFacility(bool isOn);
    static void SetSpawnBoat(bool isOn, float distance);
    static void SpawnBoatAtDistance(float distance) { onForceSpawnBoatAtDistance(distance); }
    static void SpawnMoreBoat(int piersNumber) { onForceSpawnMoreBoat(piersNumber); }

private:
    void Awake() override;
    void Update() override;
    void OnAppPause(bool isPaused) override { SetAway(isPaused); }
    void OnAppFocus(bool hasFocus) override { SetAway(!hasFocus); }

    void SetAway(bool isLeaving);

    std::vector<std::string> availableStructures;
    std::vector<std::string> iapStructures;
    bool isAway = false;
};

}  // namespace velmora

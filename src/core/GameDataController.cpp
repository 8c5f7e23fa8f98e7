/*
 * Saves the game as the app goes away and announces its return, with pause and focus signals both
 * ending in SetAway. It also answers which structures exist and which are sold, from lists that
 * stay empty until RefreshCurrentWorldAvailableStructures fills them. The switches write to the
 * tuning before they raise their event, so listeners can read the new value.
 */
#include "core/GameDataController.h"

#include <utility>

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/support/Lists.h"
#include "core/support/Utils.h"
#include "platform/host/Device.h"
#include "platform/input/Input.h"
#include "shop/store/IAPController.h"
#include "world/structures/StructuresData.h"

namespace velmora {

namespace {

void StampAndSave() {
    Saved().dtOnPause = Utils::NowStamp();
    Save().Save();
}

}  // namespace

void GameDataController::Awake() {
    Instance = this;
    IAPController::onSuccessBoughtArgs.Add(this, [this](const engine::StorePurchase& purchase) {
        // Stored before the event, because listeners read the purchase from `args`.
        args = purchase;
        onIAPBought();
    });
}

void GameDataController::Update() {
    if (!engine::Device::IsIos() && engine::Input::WasPressed(engine::Key::Back)) StampAndSave();
}

void GameDataController::SetAway(bool isLeaving) {
    // Losing both focus and foreground saves twice, but of the two signals on return only the
    // first finds the flag set and raises the event.
    const bool wasAway = std::exchange(isAway, isLeaving);
    if (isLeaving) {
        StampAndSave();
    } else if (wasAway) {
        onAppUnpause();
    }
}

void GameDataController::RefreshCurrentWorldAvailableStructures() {
    iapStructures = Design().GetPremiumStructuresUIDs();
    availableStructures.clear();
    for (const auto& structure : Design().data.structuresDatas) availableStructures.push_back(structure->uniqueID);
}

bool GameDataController::IsWorldHadUID(std::string_view uid) const {
    return Contains(availableStructures, uid);
}

bool GameDataController::IsStructuresIsIAP(std::string_view uid) const {
    return Contains(iapStructures, uid);
}

void GameDataController::SetAutomaticFacility(bool isOn) {
    Tuning().isPauseAutomaticFacility = isOn;
    onPauseAutomaticFacility(isOn);
}

void GameDataController::SetSpawnBoat(bool isOn, float distance) {
    Tuning().isSpawnBoat = isOn;
    onSetSpawnBoat(isOn, distance);
}

}  // namespace velmora

/*
 * Turns a tap into a running skill and watches for its end. A tap that passes the hitbox and hire
 * checks reaches StartEffect, which sets the saved timers before it announces the start, so
 * listeners read the new values. Update then polls until the skill is no longer active.
 */
#include "world/managers/Structure_Manager_Effect.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "world/managers/ManagerActor.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"
#include "world/taps/Tap.h"

namespace velmora {

void Structure_Manager_Effect::Awake() {
    Tap::onManagerTap.Add(this, &Structure_Manager_Effect::Tap_onManagerTap);
}

void Structure_Manager_Effect::Tap_onManagerTap(engine::Object* hit) {
    const auto& actor = structures->manager;
    // With a figure, its hitbox must be hit and its manager hired; without one, this object itself
    // is the target.
    if (actor ? actor->hitbox == hit && actor->CheckIsBought() : hit == &GetObject()) StartEffect();
}

void Structure_Manager_Effect::StartEffect() {
    const std::string& uid = structures->Uid();
    const auto manager = Design().data.structureManagerData.GetData(uid);
    Structure_Manager_Effect_Inventory& timers = Saved().upgrade_Manager_Effect_Inventory;
    if (manager && structures->IsManagerHired() && !timers.IsCooldownOverZero(uid)) {
        timers.Add(uid, manager->Duration, manager->Cooldown);
        onManagerStartEffect(uid);
        started = true;
    }
    // Sent even when nothing started, so a tap during the cooldown can still show the time left.
    onManagerTapped(uid);
}

void Structure_Manager_Effect::CheckDuration() {
    // Without the flag, Update would never announce the end of a skill restored from the save.
    if (structures->structuresData->IsManagerActive()) started = true;
}

void Structure_Manager_Effect::Update() {
    if (!started || structures->structuresData->IsManagerActive()) return;
    // Cleared before the event, so each run of the skill ends once.
    started = false;
    onManagerEndEffect(structures->Uid());
}

}  // namespace velmora

/*
 * Ties a pier's boats and guests to the life of the structure: setup, reset, taps, the manager,
 * boosters and the income figures. New structure data starts both the boat service and the landing
 * of guests, and ResetValue clears the marks of both along with the waiting lines. OnTapToStart
 * launches nothing itself; it only leaves flags behind.
 */
#include "guests/piers/Piers.h"

#include "guests/boats/Boat.h"
#include "guests/pools/Spawner.h"
#include "guests/visitors/Visitor.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/booster/Booster.h"
#include "world/structures/StructuresData.h"
#include "world/structures/UI_Process.h"

namespace velmora {

void Piers::Initialize(const std::function<void()>& callback) {
    Structures::Initialize(callback);
    if (!IsAdPier()) return;
    uiProcess->GetObject().SetActive(false);
    RandomizeVisitor();
}

void Piers::ResetValue() {
    Structures::ResetValue();
    isBoatSpawn = isVisitorSpawn = false;
    visitorsLeavePhysical.clear();
    // Hidden guests point back at the pier that hides them, so the link is cut as the list is
    // emptied; otherwise they would still count as hidden here.
    for (const auto& hidden : std::exchange(visitorsLeaveVirtual, {})) {
        if (hidden) hidden->hiddenInLeavingLineOf = nullptr;
    }
    queuingToEnterIsland.clear();
}

void Piers::SetStructuresData() {
    Structures::SetStructuresData();
    StartSpawnBoat();
    StartTransferVisitor();
}

void Piers::LevelCheckingVisualize() {
    Structures::LevelCheckingVisualize();
    // An ad pier is passed over here, but SetStructuresData starts its services without this test.
    if (IsAdPier()) return;
    StartSpawnBoat();
    StartTransferVisitor();
}

void Piers::TapBoost(bool /*isTapFromBoat*/) {
    if (!IsLock()) Tap();
}

void Piers::Tap() {
    Structures::Tap();
    onTapAdPier(*this);
    onTapTutorial();
}

void Piers::OnTapToStart() {
    // Without a boat routine the tap is dropped, and no flag is left over for a later one.
    if (!spawnBoatRoutine) return;
    // Taken now: the tutorial moves on from its first step in the same frame as the boat sets out.
    isFirstTutorialBoat = TutorialManager::inTutorial && TutorialManager::firstPier;
    isTapToStart = true;
}

void Piers::Upgrade_Manager_onManagerBought() {
    Structures::Upgrade_Manager_onManagerBought();
    // A newly hired manager gives the first start itself, so a boat waiting for a tap need not
    // wait for the player.
    if (!IsAdPier() && IsManagerHired()) OnTapToStart();
}

void Piers::SubscribeBoosterEvent() {
    Booster::onBoostPierEvent.Add(this, &Piers::OnBoosterBoostEvent);
    Booster::onBoostVisitorEvent.Add(this, [this](float power, bool, float) { visitorBoostMultiplier = power; });
}

void Piers::OnBoosterBoostEvent(float power, bool isOn, float /*timer*/) {
    // Zero, not one, stands for no boost, and the boats and the bar are given it together with the
    // switch.
    boatBoostMultiplier = isOn ? power : 0;
    (isOn ? onBoost : onFinishBoost)();
    for (const auto& each : boats) each->Boost(boatBoostMultiplier, isOn);
    if (uiProcess) uiProcess->Boost(isOn, boatBoostMultiplier);
    isBoosting = isOn;
}

void Piers::UpdateReadyBar(int count, int capacity) {
    if (uiProcess) uiProcess->UpdateReadyBar(count, capacity);
}

SuperBigFloat Piers::GetPiersVisitorPerMin() const {
    const StructuresData& row = *structuresData;
    // Besides keeping the division from meeting zero, this makes a pier without a ticket price
    // count no guests. A duration of 30 and a capacity of 5 give 60 / 30 * 5 = 10 guests a minute,
    // which at a ticket of 3 earns 30.
    if (row.Duration() <= 0 || row.Capacity() <= 0 || !row.TicketPrice().IsGreater(0)) return {};
    return 60 / row.Duration() * row.Capacity();
}

SuperBigFloat Piers::GetPiersEarningPerMin(bool dontCountBooster) const {
    const SuperBigFloat ticket = dontCountBooster ? structuresData->RawTicketPrice() : structuresData->TicketPrice();
    return ticket.Multiply(GetPiersVisitorPerMin());
}

void Piers::DestroyAllBoatAndVisitor() {
    // The pier lets go of its boats before the spawner destroys them.
    boats.clear();
    spawner->DestoryAllBoats();
    spawner->DestroyAllVisitors();
}

}  // namespace velmora

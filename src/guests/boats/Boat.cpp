/*
 * Takes a boat through its trip: switched on, it heads for the pier, docks, unloads, boards and
 * drives out. Movement goes to one companion and dock work to the other. Awake looks both up, so
 * it must come before any call that moves or docks the boat. Each state change can fire an event
 * and updates the debug label. On leaving, the boat asks its pier either to spawn the next boat or
 * to lift the pause on all boats.
 */
#include "guests/boats/Boat.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "devtools/cheats/DebugPanel.h"
#include "guests/boats/BoatMove.h"
#include "guests/boats/BoatTransfer.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "platform/render/Particles.h"
#include "progression/skins/SkinsPanel.h"
#include "world/labels/DebugTextWorldCanvas.h"
#include "world/structures/StructuresData.h"
#include "world/taps/TapDetect.h"

namespace velmora {
namespace {

struct StateRow {
    std::string_view name;
    int colorCode;
    engine::Event<> Boat::* event;
};
// SetState uses the state's number as the index, so the rows must keep the order of BoatState:
// getVisitor is 2 and finds the third row. A null event means that nobody is told of the state.
constexpr StateRow kStates[] = {{"driveOut", 0, &Boat::onDriveOut},
                                {"sendVisitor", 2, &Boat::onSendVisitor},
                                {"getVisitor", 2, &Boat::onGetVisitor},
                                {"none", 1, nullptr},
                                {"driveToPiers", 2, &Boat::onDriveToPiers}};

void SetEmitting(engine::Particles& particles, bool isOn) {
    if (isOn) {
        particles.Play();
    } else {
        particles.Stop();
    }
}

}  // namespace

void Boat::Awake() {
    boatMoveResponse = GetObject().Get<IBoatMoveResponse>();
    boatTransferResponse = GetObject().Get<IBoatTransferResponse>();
    DebugPanel::onBoatDebugStateChange.Add(this, &Boat::OnDebugTextStateChanged);
    Piers::onPiersTapAllBoat.Add(this, [this](float boostSpeed) { tapBoostMultiplier = std::max(0.f, boostSpeed); });
    OnDebugTextStateChanged(Tuning().isHideBoatsStateText);
}

void Boat::OnDebugTextStateChanged(bool isHide) {
    if (debugText) debugText->TurnOnOff(!isHide && !Tuning().isHideAllStateText);
}

// The path is stored before SetDistance(0), which reads it to place the boat, so switching on
// needs a path. Dock routines of an earlier visit are stopped first, or they would go on counting
// guests during the new trip.
void Boat::SetActive(bool isOn, PathLogic* path, Piers* pier, std::function<void(Boat&)> arriveCallback,
                     bool isNoRespawn) {
    if (arriveCallback) boatArriveCallback = std::move(arriveCallback);
    isNoRespawnBoatWhenExitPiers = isNoRespawn;
    if (tapDetect) tapDetect->structures = pier;
    pathLogic = path;
    piers = pier;
    isUsingStructure = false;
    boatTransferResponse->OnForceStopGetVisitor();
    model->SetActive(isOn);
    if (isOn) {
        GetObject().SetActive(true);
        SetDistance(0);
        SetState(BoatState::driveToPiers);
    }
    SetRippleParticle(isOn);
    isActive = isOn;
}

void Boat::Initialize() {
    boatMoveResponse->OnPathChanged();
}

void Boat::SetWorld(World& world) {
    boatTransferResponse->OnSetWorld(world);
}

void Boat::SetDistance(float distance) {
    boatMoveResponse->OnSetDistance(distance);
}

void Boat::EntityUpdate() {
    if (isPauseMoving || m_IsDelayQueuing) return;
    SwitchRippleEffect(BoatSpeed() > boatSpeed);
    boatMoveResponse->OnMove();
}

void Boat::BoatReachPiers() {
    // The callback is taken out before it runs, so it fires once, and a new one set while it runs
    // is kept for the next docking.
    if (const auto arrive = std::exchange(boatArriveCallback, {})) arrive(*this);
    OnBoatReachPier();
}

void Boat::Dock(Piers& pier) {
    piers = pier;
    isUsingStructure = true;
    boatTransferResponse->OnSendVisitor();
}

void Boat::TakeVisitor() {
    boatTransferResponse->OnTakeVisitor();
}

void Boat::ExitPiers() {
    tapBoostMultiplier = 0;
    SetRippleParticle(true);
    boatTransferResponse->OnForceStopGetVisitor();
    // Clearing this lets OnMove carry the boat again, and tells a Board routine that is in the
    // middle of a step to finish.
    isUsingStructure = false;
    SetDistance(0);
    SetState(BoatState::driveOut);
    if (!isNoRespawnBoatWhenExitPiers) {
        piers->SpawnNextBoat();
    } else {
        piers->SetAllBoatPauseState(false);
    }
    piers->CalculateUIProcessFromNearestBoat();
}

void Boat::ReachEndPath() {
    piers->RemoveBoatsFromPiers(*this);
    piers = nullptr;
    boatSpeed = 0;
}

void Boat::SetState(BoatState state) {
    boatState = state;
    const StateRow& row = kStates[static_cast<int>(state)];
    if (row.event) (this->*row.event)();
    if (debugText) debugText->DebugState(row.name, row.colorCode);
}

int Boat::Capacity() const {
    if (piers->IsAdPier()) return Saved().adPierInventory.GetVisitorCount();
    if (m_BoatType != Type::event) return piers->structuresData->Capacity();
    // A fractional event capacity rounds up: 4.2 becomes 5, and the extra VIP guests are added to
    // that.
    return static_cast<int>(std::ceil(Tuning().eventVisitorCapacity)) + Design().GetAdditionalVipGuest();
}

bool Boat::IsFull() const {
    return boatTransferResponse->VisitorAmount() >= Capacity();
}

float Boat::BoatSpeed() const {
    if (SkinsPanel::IsSkinsSelecting()) return 0;
    // A base speed of zero or less counts as 1, and so does the factor of a missing pier, so a
    // boat zeroed by ReachEndPath still has a speed of 1.
    return (boatSpeed > 0 ? boatSpeed : 1) * (piers ? piers->RunSpeed() : 1);
}

void Boat::Boost(float power, bool isOn) {
    boostMultiplier = isOn ? power : 0;
    (isOn ? onBoost : onFinishBoost)();
}

void Boat::SetRippleParticle(bool isOn) {
    isRippling = isOn;
    for (const auto& ripple : particleSystems) SetEmitting(*ripple, isOn && !useSpeedupEffect);
    SetEmitting(*speedupParticle, isOn && useSpeedupEffect);
}

void Boat::SwitchRippleEffect(bool useSpeedup) {
    // Acts only on a change, since EntityUpdate calls this every frame and the particles would
    // otherwise be told to play each time.
    if (std::exchange(useSpeedupEffect, useSpeedup) != useSpeedup && isRippling) SetRippleParticle(true);
}

}  // namespace velmora

/*
 * Runs the ride cycle: prepare, action, releaseVisitor, idle. PrepareRoutine watches the seats and
 * starts a full ride when a manager is hired, while a player's tap can start it before the seats
 * are full. PlayRoutine counts the duration down at RunSpeed and hands over to
 * ReleasingSeatRoutine, which empties playingQueue one rider at a time and then calls
 * CurrentSeatChanges to board the next guests.
 */
#include "world/structures/Structures.h"

#include "core/support/LogManager.h"
#include "guests/visitors/Visitor.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/PickerWaits.h"
#include "world/labels/DebugTextWorldCanvas.h"
#include "world/structures/StructuresData.h"
#include "world/structures/UI_Process.h"

namespace velmora {
namespace {

// Lets the last rider be seen sitting down before a manager sets the ride off.
constexpr float kManagerStartSeconds = 0.5f;

struct StateLabel {
    std::string_view name;
    int colorCode;
};
// Indexed by the numeric value of StructuresState, so the order has to match the enum.
constexpr StateLabel kStateLabels[] = {{"idle", 0}, {"prepare", 2}, {"action", 2}, {"releaseVisitor", 2}, {"none", 1}};

}  // namespace

void Structures::SetState(StructuresState state) {
    structuresState = state;
    switch (state) {
        case StructuresState::idle: onIdle(); break;
        case StructuresState::prepare: onPrepare(); break;
        case StructuresState::action: onAction(); break;
        case StructuresState::releaseVisitor:
            onRelease();
            onReleaseVisitor();
            break;
        case StructuresState::none: break;
    }
    const StateLabel& label = kStateLabels[static_cast<size_t>(state)];
    if (debugText) debugText->DebugState(label.name, label.colorCode);
}

int Structures::FullCount() const {
    // Caps the count at the queue length: with 8 seats and a queue of 5, the full-capacity events
    // fire at 5 riders, while IsFull still asks for 8.
    return std::min(structuresData->Capacity(), structuresData->QueueCount());
}

void Structures::RefreshReadyBar() {
    if (uiProcess) uiProcess->UpdateReadyBar(static_cast<int>(playingQueue.size()), structuresData->Capacity());
}

engine::Routine Structures::PrepareRoutine() {
    SetState(StructuresState::prepare);
    // Without a bar nothing is watched here, so this routine doesn't start such a ride.
    if (!uiProcess) co_return;

    const int capacity = structuresData->Capacity();
    const bool isFree = structuresData->IsFree();
    size_t shownRiders = 0;
    // An upgrade, investment or skin may add seats while the ride waits.
    while (structuresData->Capacity() == capacity) {
        if (shownRiders != playingQueue.size()) {
            shownRiders = playingQueue.size();
            RefreshReadyBar();
            if (TutorialManager::inTutorial && std::ssize(playingQueue) == FullCount()) onFullCapacityTutorial();
        }
        if ((isFree || IsManagerHired()) && IsFull()) {
            TappedByManager();
            co_return;
        }
        co_await engine::NextFrame();
    }
    // The seat count has changed: fill free seats from the queue, or start watching again with the
    // new capacity.
    if (HasFreeSeat()) {
        CurrentSeatChanges();
    } else {
        Restart(prepareRoutine, PrepareRoutine());
    }
}

void Structures::TapBoost(bool isNotStructures) {
    if (!IsLock() && !isNotStructures) Tap();
}

void Structures::Tap() {
    if (structuresData->IsFree()) {
        LogManager().Log("Tap free structure");
        if (IsGiftAvailable()) ClaimFreeGift();
    } else {
        // TappedByManager sets the flag even when no ride starts, so a player's tap clears it and
        // begins without the manager's pause.
        startedByManager = false;
        StartUnlessRunning();
    }
    onTap(*mainObject, *structuresData);
}

void Structures::TappedByManager() {
    startedByManager = true;
    StartUnlessRunning();
    onTap(*mainObject, *structuresData);
}

void Structures::TappedByManagerCheck() {
    if (IsManagerHired()) TappedByManager();
}

void Structures::Upgrade_Manager_onManagerBought() {
    if (!IsManagerHired()) return;
    InitializeManager();
    if (IsFull() && IsIdleOrPrepare()) TappedByManager();
}

void Structures::StartUnlessRunning() {
    if (!structuresData->isPier && !IsRunning()) StartPlayRoutine();
}

void Structures::StartPlayRoutine() {
    if (std::ssize(playingQueue) == FullCount()) onFullCapacity(Uid());
    StopPlayRoutine();
    onStartPlay(*this);
    Restart(playRoutine, PlayRoutine());
}

engine::Routine Structures::PlayRoutine() {
    if (!secondPlayingSeats.empty()) SeatRiders(secondPlayingSeats);
    ShowRiderLines();
    // PrepareRoutine doesn't look at the state, so left alone it would keep watching the seats
    // during the ride.
    StopPrepareRoutine();
    SetState(StructuresState::action);
    for (const auto& rider : playingQueue) rider->SetState(Visitor::VisitorState::action);

    if (uiProcess) {
        uiProcess->PlayFillAnimation(structuresData->Duration(), true);
        if (std::exchange(startedByManager, false)) co_await WaitOutsidePicker(kManagerStartSeconds);
    }

    SetAnimationState(true);
    for (float timer = structuresData->Duration(); timer > 0;) {
        if (!SkinsPanel::IsSkinsSelecting()) {
            // Speed is read each frame, so a boost takes effect midway: 10 seconds at speed 2 take
            // 5. While skins are being selected the countdown stands still.
            timer -= RunSpeed() * engine::Time::Delta();
            RefreshAnimationSpeed();
        }
        co_await engine::NextFrame();
    }
    SetAnimationState(false);
    Restart(releaseRoutine, ReleasingSeatRoutine());
}

engine::Routine Structures::ReleasingSeatRoutine() {
    TurnOffAllLineRenderer();
    SetState(StructuresState::releaseVisitor);
    while (!playingQueue.empty()) {
        ReleaseFirstRider();
        co_await WaitSlowerInPicker(StructuresData::ReleaseCooldown());
    }
    onReleaseVisitor();
    SetState(StructuresState::idle);
    // Boarding is asked for only after idle is set, since IsReadyToConsume goes by whether the
    // ride is preparing or running.
    CurrentSeatChanges();
}

void Structures::ReleaseFirstRider() {
    Visitor& rider = *playingQueue.front();
    playingQueue.erase(playingQueue.begin());

    rider.GetObject().SetParent(GetObject().Top());
    rider.SetUsingStructure(false, *this);
    rider.isPauseMovement = false;
    rider.isQueuingMovement = false;
    rider.TriggerExitStructureEvent();
    rider.SetState(Visitor::VisitorState::move);
    ++rider.finishStructuresCount;
    RefreshReadyBar();
}

void Structures::SeatRiders(const Seats& seats) {
    const bool isEnough = seats.size() >= playingQueue.size();
    for (size_t i = 0; i < playingQueue.size(); ++i) {
        engine::Object& rider = playingQueue[i]->GetObject();
        // Too few seats put the whole party on the first one: with five riders and three seats,
        // all five go to seat 0.
        rider.SetParent(SeatAt(seats, isEnough ? i : 0), false);
        rider.SetLocalPosition({});
        rider.SetLocalRotation(engine::kNoRotation);
        rider.SetLocalScale(1);
    }
}

float Structures::CalculateSpeedBonus() const {
    return structuresData->GetCurrentManagerSpeedBonus() + boostMultiplier;
}

float Structures::RunSpeed() const {
    // Manager bonus and boost add up but can't slow the ride: 0.5 alone gives 1, while 1.5 with a
    // boost of 2 gives 3.5.
    return std::max(CalculateSpeedBonus(), 1.0f);
}

void Structures::OnBoosterBoostEvent(float power, bool isOn, float) {
    if (IsLock()) return;
    // Set before the events, so listeners asking for the speed get the new value.
    boostMultiplier = isOn ? power : 0;
    isBoosting = isOn;
    (isOn ? onBoost : onFinishBoost)();
    if (uiProcess) uiProcess->Boost(isBoosting, boostMultiplier);
}

}  // namespace velmora

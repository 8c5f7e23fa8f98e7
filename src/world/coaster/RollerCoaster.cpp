/*
 * Drives the train through parking, running, pausing and skin changes. Speed reaches the carts
 * through onSpeedChange, and positions go through the cart controller. pausedAt carries the lap
 * position over a pause or a rebuilt train, and Resume puts it back.
 */
#include "world/coaster/RollerCoaster.h"

#include "progression/skins/Skins.h"
#include "progression/skins/SkinsPanel.h"
#include "world/coaster/CartController.h"
#include "world/structures/StructuresData.h"

namespace velmora {

void RollerCoaster::SetAnimationAfterChangedSkins(float) {
    // Read before the old train is destroyed. In the picker the earlier position is kept, since a
    // preview may have moved the carts.
    if (!SkinsPanel::IsSkinsSelecting()) pausedAt = cartController->Keyframe();
    // A coaster whose row lists no skins runs the classic carts.
    const auto skin = structuresData->WornSkin();
    playingSeats = cartController->Initialize(*this, *skins->Model(), skin ? skin->uniqueID : std::string());
    seatsForCapacity = playingSeats;
    RefreshSeatsByCapacity();
    Resume();
}

void RollerCoaster::LevelCheckingVisualize() {
    Structures::LevelCheckingVisualize();
    isAnimationOn ? RefreshSeatsByCapacity() : Park();
}

// Seats gained in the middle of a run appear when the train is back at the station.
void RollerCoaster::RefreshSeatsByCapacity() {
    // Carts follow FullCount, seats follow Capacity: with a capacity of 3, seats 0 to 2 are shown.
    cartController->ShowCarts(FullCount());
    if (isAnimationOn) return;
    const int capacity = structuresData->Capacity();
    for (int i = 0; i < std::ssize(playingSeats); ++i) playingSeats[i]->Parent()->SetActive(i < capacity);
}

void RollerCoaster::SetAnimationState(bool isOn) {
    isAnimationOn = isOn;
    // Parking sets each cart's speed to 0, so the speed is refreshed only afterwards. The flag is
    // already set, so a starting run leaves the seats as they are.
    Park();
    if (isOn) RefreshAnimationSpeed();
}

void RollerCoaster::SetAnimatorSpeed(float speed) {
    onSpeedChange(speed);
}

void RollerCoaster::ForcePauseAnimation(bool isPause) {
    if (!isPause) return Resume();
    pausedAt = cartController->Keyframe();
    onSpeedChange(0);
}

void RollerCoaster::OnFocusWhileSkinsSelected(bool isOn, bool isExitSkinsSelect) {
    if (isExitSkinsSelect) return Resume();
    // Laps run in the preview do not touch pausedAt, so leaving the picker returns the train to
    // where it was.
    onSpeedChange(isOn ? ClipSpeed() : 0);
}

void RollerCoaster::Park() {
    cartController->ResetAllCartPosition(std::nullopt);
    RefreshSeatsByCapacity();
}

void RollerCoaster::Resume() {
    if (!isAnimationOn) return Park();
    // Passing a position does not restore the speed, which may still be 0 from a pause or a
    // rebuild.
    cartController->ResetAllCartPosition(pausedAt);
    RefreshAnimationSpeed();
}

}  // namespace velmora

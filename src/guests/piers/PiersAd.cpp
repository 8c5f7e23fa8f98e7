/*
 * Runs the ad side of a pier: it times the window in which ad guests are counted, sizes the next
 * offer in extraAdVisitors and sends the first boat when this pier is fired.
 */
#include "core/save/PlayerSave.h"
#include "core/support/Utils.h"
#include "guests/piers/Piers.h"
#include "world/structures/StructuresData.h"

namespace velmora {

bool Piers::IsAdPier() const {
    return structuresData->isAd;
}

bool Piers::IsAdPierFull() const {
    return Saved().adPierInventory.GetVisitorCount() >= Tuning().adPierMaxVisitor;
}

bool Piers::IsAdPierWithoutGuests() const {
    return IsAdPier() && Save().IsNoAdVisitor();
}

void Piers::RefreshAdState() {
    if (!IsAdPier()) return;
    if (adIcon) adIcon->SetActive(IsAdAvailable());

    AdPierInventory& window = Saved().adPierInventory;
    const std::int64_t secondsLeft = window.GetTime() + Tuning().adPierBoostDuration - Utils::GetCurrentTimeSeconds();
    // With a stored time of 1000 and a duration of 600, at 1700 the difference is -100, so a
    // window that has guests is reset and listeners get 0.
    if (secondsLeft <= 0 && window.GetVisitorCount() > 0) {
        window.Reset();
        // The offer was cut down to the room left in the window that has just ended.
        RandomizeVisitor();
        onAdPierReset();
    }
    onAdPierTimerRefresh(std::max<std::int64_t>(secondsLeft, 0));
}

void Piers::RandomizeVisitor() {
    const int room = Tuning().adPierMaxVisitor - Saved().adPierInventory.GetVisitorCount();
    // With a maximum of 20, 15 guests counted and an amount of 10, the offer is 5; a full window
    // gets the whole amount.
    extraAdVisitors = room > 0 ? std::min(room, Tuning().adPierVisitorAmount) : Tuning().adPierVisitorAmount;
}

void Piers::OnFireBoat(Piers& pier) {
    constexpr float kFirstBoatDistance = 0.1f;
    if (&pier != this) return;
    if (!boat) {
        SpawnBoatAtDistance(kFirstBoatDistance, false);
        StartTransferVisitor();
    }
    RefreshAdState();
    RandomizeVisitor();
}

}  // namespace velmora

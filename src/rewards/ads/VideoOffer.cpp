/*
 * Puts the ad events round a window's video in a fixed sequence. Play passes the request to
 * AdManager, and the answer comes back to Finish, which raises the events before or after the
 * outcome as the order says.
 */
#include "rewards/ads/VideoOffer.h"

#include "core/network/No_Internet_Panel.h"
#include "core/support/Utils.h"
#include "rewards/ads/AdManager.h"

namespace velmora {

bool VideoOffer::RequireInternet() {
    if (Utils::HasInternet()) return true;
    No_Internet_Panel::Instance->OnNoInternet();
    return false;
}

bool VideoOffer::IsBusy() {
    return AdManager::Instance->IsPending();
}

// A tap while a video is pending runs neither function.
void VideoOffer::Play(std::function<void()> reward, std::function<void()> refusal) const {
    if (IsBusy()) return;

    if (order != Order::RewardFirst) Announce(events.accept);
    // A copy, for the window and this offer with it may be gone by the answer.
    AdManager::Instance->ShowRewardedVideo(
        [offer = *this, window = engine::Ref(&owner), reward, refusal](bool isSuccess) {
            // With outlivesWindow set, the functions may run after the window is gone, so they
            // must not use anything it owned.
            if (window || offer.outlivesWindow) offer.Finish(isSuccess, isSuccess ? reward : refusal);
        });
    if (order == Order::RewardFirst) Announce(events.accept);
}

// A refusal skips the success event: RewardLast gives close, refusal, and RewardFirst gives
// refusal, close.
void VideoOffer::Finish(bool isSuccess, const std::function<void()>& outcome) const {
    if (order == Order::RewardLast) Announce(events.close);
    if (isSuccess && order != Order::RewardFirst) Announce(events.success);
    if (outcome) outcome();
    if (isSuccess && order == Order::RewardFirst) Announce(events.success);
    if (order != Order::RewardLast) Announce(events.close);
}

void VideoOffer::Announce(const AdsEvent* event) const {
    // The pointer is null when the owner's class does not declare that event.
    if (event) event->Raise(AdManager::kAdType, placement, amount, duration);
}

}  // namespace velmora

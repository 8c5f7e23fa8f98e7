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

void VideoOffer::Play(std::function<void()> reward, std::function<void()> refusal) const {
    if (AdManager::Instance->IsPending()) return;

    if (order != Order::RewardFirst) Announce(events.accept);
    AdManager::Instance->ShowRewardedVideo([this, window = engine::Ref(&owner), reward, refusal](bool isSuccess) {
        if (window) Finish(isSuccess, isSuccess ? reward : refusal);
    });
    if (order == Order::RewardFirst) Announce(events.accept);
}

void VideoOffer::Finish(bool isSuccess, const std::function<void()>& outcome) const {
    if (order == Order::RewardLast) Announce(events.close);
    if (isSuccess && order != Order::RewardFirst) Announce(events.success);
    if (outcome) outcome();
    if (isSuccess && order == Order::RewardFirst) Announce(events.success);
    if (order != Order::RewardLast) Announce(events.close);
}

void VideoOffer::Announce(const AdsEvent* event) const {
    if (event) event->Raise(AdManager::kAdType, placement, amount, duration);
}

}  // namespace velmora

#include "ui/counters/RewardPopup.h"

#include "core/numbers/AmountText.h"
#include "core/startup/GameController.h"
#include "guests/emoji/Emoji.h"
#include "platform/ui/Label.h"
#include "ui/panels/No_UI.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

constexpr float kPopupSeconds = 2;
constexpr float kSameSpot = 0.5f;

}  // namespace

void Reward::ShowPopup(RewardPopup& owner, std::string_view msg, float seconds) {
    spot = GetObject().Position();
    popupText->SetText(msg);
    timer = seconds;
    GetObject().SetActive(true);
    Restart(showing, Linger(owner));
}

void Reward::MakeRoomBelow(float height) {
    GetObject().SetPosition(GetObject().Position() + engine::kUp * height);
}

engine::Routine Reward::Linger(engine::Ref<RewardPopup> owner) {
    while (timer > 0) {
        co_await engine::NextFrame();
        timer -= engine::Time::Delta();
    }
    owner->ReturnToPool(*this);
    GetObject().SetActive(false);
}

void RewardPopup::Awake() {
    GameController::onWorldSpawned.Add(this, &RewardPopup::OnWorldSpawned);
    Emoji::onRewardSendPosition.Add(this, [this](engine::Vec3 pos, const SuperBigFloat& amount, auto&&...) {
        ShowRewardPopup(AmountText(amount), pos);
    });
    No_UI::onHideAllUI.Add(this, [this](bool isHide) {
        if (!isHide) return;
        for (const auto& reward : rewardUsing) reward->ForceEnd();
    });
}

// Not at wake: initialising a structure clears the ticket event.
void RewardPopup::OnWorldSpawned() {
    Structures::onReceiveTicketPrice.Add(this, [this](const SuperBigFloat& amount, Structures& structure, Visitor&) {
        const auto& till = structure.transactionPosition;
        ShowRewardPopup(AmountText(amount), (till ? *till : structure.GetObject()).Position());
    });
    Structures::onReceiveGiftCoin.Add(
        this, [this](engine::Vec3 pos, const SuperBigFloat& amount) { ShowRewardPopup(AmountText(amount), pos); });
}

void RewardPopup::ShowRewardPopup(std::string_view msg, engine::Vec3 position) {
    if (No_UI::isHide) return;
    const engine::Vec3 spot = position + engine::kUp * popupHeight;
    for (const auto& showing : rewardUsing) {
        if (glm::distance(showing->Spot(), spot) <= kSameSpot) showing->MakeRoomBelow(stackStep);
    }
    Reward& reward = TakeReward();
    reward.GetObject().SetPosition(spot);
    rewardUsing.emplace_back(reward);
    reward.ShowPopup(*this, msg, kPopupSeconds);
}

// The one longest at rest, as long as it still exists.
Reward& RewardPopup::TakeReward() {
    if (rewardPool.empty()) return engine::Instantiate<Reward>(rewardPopup, GetObject());
    const engine::Ref<Reward> first = rewardPool.front();
    rewardPool.erase(rewardPool.begin());
    return first ? *first : engine::Instantiate<Reward>(rewardPopup, GetObject());
}

void RewardPopup::ReturnToPool(Reward& reward) {
    std::erase(rewardUsing, &reward);
    rewardPool.emplace_back(reward);
}

}  // namespace velmora

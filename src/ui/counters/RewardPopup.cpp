/*
 * Shows short texts at points in the world and keeps them clear of each other and of a structure's
 * counters. Game events reach ShowRewardPopup, which takes a Reward from the pool, measures it on
 * the screen, lifts it over the counters and then lifts older pop-ups out of its way. Each Reward
 * times itself in a routine and hands itself back at the end. Overlaps are measured in screen
 * pixels but moves are made in world units, so PixelsUp converts between the two.
 */
#include "ui/counters/RewardPopup.h"

#include "core/numbers/AmountText.h"
#include "core/startup/GameController.h"
#include "guests/emoji/Emoji.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Survey.h"
#include "platform/ui/UiRect.h"
#include "ui/panels/No_UI.h"
#include "world/structures/Structures.h"
#include "world/structures/UI_Process.h"

namespace velmora {
namespace {

constexpr float kPopupSeconds = 2;
constexpr float kSameSpot = 0.5f;

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

// How many of the screen's pixels one world unit up from that point takes.
float PixelsUp(engine::Vec3 point) {
    const engine::Camera* camera = engine::Camera::Main();
    // Callers take 0 as a sign not to lift, which also keeps them from dividing by it.
    if (!camera) return 0;
    return camera->WorldToScreen(point + engine::kUp).y - camera->WorldToScreen(point).y;
}

}  // namespace

void Reward::ShowPopup(RewardPopup& owner, std::string_view msg, float seconds) {
    // The object must already stand in its place, since this position is what later pop-ups are
    // compared with. MakeRoomBelow leaves it unchanged.
    spot = GetObject().Position();
    popupText->SetText(msg);
    timer = seconds;
    GetObject().SetActive(true);
    Restart(showing, Linger(owner));
}

void Reward::MakeRoomBelow(float height) {
    GetObject().SetPosition(GetObject().Position() + engine::kUp * height);
}

void Reward::LayOut() {
    if (auto* canvas = GetObject().Get<engine::Canvas>()) canvas->LayOut();
}

engine::Rect Reward::AtRest() const {
    if (!figure) return {};
    // Measured as the figure's size around the pop-up's own centre, not where the figure is now,
    // so the result is the same in the middle of its float.
    const engine::Vec2 half = figure->Size() / 2.0f;
    return engine::ScreenPlacement(GetObject()).Bounds({-half, half});
}

float Reward::PixelsPerUnit() const {
    return engine::ScreenPlacement(GetObject()).Scale();
}

engine::Routine Reward::Linger(engine::Ref<RewardPopup> owner) {
    while (timer > 0) {
        co_await engine::NextFrame();
        timer -= engine::Time::Delta();
    }
    // Leaving the list happens here, a frame or more after ForceEnd, so ForceEnd can be called
    // while rewardUsing is being looped over.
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
        // Without a till the ticket shows over the structure itself.
        const auto& till = structure.transactionPosition;
        // What the structure counts is read at a glance, so no ticket floats over it.
        std::vector<engine::Ref<engine::UiRect>> counters;
        const auto keepClear = [&counters](const engine::Object& counter) {
            if (auto* rect = engine::UiRect::Of(counter)) counters.emplace_back(*rect);
        };
        if (structure.uiProcess && structure.uiProcess->barRoot) keepClear(*structure.uiProcess->barRoot);
        if (structure.queueFloorText) keepClear(structure.queueFloorText->GetObject());
        ShowRewardPopup(AmountText(amount), (till ? *till : structure.GetObject()).Position(), counters);
    });
    Structures::onReceiveGiftCoin.Add(
        this, [this](engine::Vec3 pos, const SuperBigFloat& amount) { ShowRewardPopup(AmountText(amount), pos); });
}

void RewardPopup::ShowRewardPopup(std::string_view msg, engine::Vec3 position) {
    ShowRewardPopup(msg, position, {});
}

void RewardPopup::ShowRewardPopup(std::string_view msg, engine::Vec3 position,
                                  std::span<const engine::Ref<engine::UiRect>> keepClear) {
    // A reward that comes while the UI is hidden is dropped, not kept for later.
    if (No_UI::isHide) return;
    const engine::Vec3 spot = position + engine::kUp * popupHeight;
    for (const auto& showing : rewardUsing) {
        // Compared by Spot, not by present position, so one that was already lifted still counts.
        // With a stackStep of 0.5, a third pop-up lifts the first from 0.5 to 1 and the second
        // from 0 to 0.5.
        if (glm::distance(showing->Spot(), spot) <= kSameSpot) showing->MakeRoomBelow(stackStep);
    }
    Reward& reward = TakeReward();
    reward.GetObject().SetPosition(spot);
    reward.popupText->SetText(msg);
    // Placement and text come before the layout, and the layout before StepOver, because the
    // measured rectangle depends on them.
    reward.LayOut();
    StepOver(reward, keepClear);
    reward.ShowPopup(*this, msg, kPopupSeconds);
    // Called before the new pop-up joins rewardUsing, or it would be compared with itself.
    MakeRoomAbove(reward);
    rewardUsing.emplace_back(reward);
}

// Each counter in its way up is stepped over, lowest first.
void RewardPopup::StepOver(Reward& reward, std::span<const engine::Ref<engine::UiRect>> keepClear) const {
    std::vector<engine::Rect> counters;
    for (const auto& counter : keepClear) {
        // A counter that is gone or switched off takes up no room.
        if (counter && counter->GetObject().IsActive()) counters.push_back(counter->ScreenRect());
    }
    std::ranges::sort(counters, {}, [](const engine::Rect& rect) { return rect.min.y; });
    for (const engine::Rect& counter : counters) {
        // Measured anew for each counter, since stepping over a lower one may have moved the
        // pop-up into the next.
        const engine::Rect rest = reward.AtRest();
        const float unit = reward.PixelsPerUnit();
        const float pixelsUp = PixelsUp(reward.GetObject().Position());
        // The rectangle is stretched upwards by the whole float, so a counter that the pop-up
        // would only reach later counts too.
        const engine::Rect way{rest.min, rest.max + engine::Vec2{0, popupRise * unit}};
        if (pixelsUp <= 0 || !Meet(way, counter.Grown(stackGap * unit))) continue;
        // With the counter's top at 500, a gap of 20 pixels, the pop-up's bottom at 470 and 50
        // pixels to a world unit, the lift is (500 + 20 - 470) / 50 = 1.
        reward.MakeRoomBelow((counter.max.y + stackGap * unit - rest.min.y) / pixelsUp);
    }
}

// Those showing that the new one would cover move up over it, and each over the one that it then meets, lowest first.
// All float away alike, the older ones ahead, so what is apart at rest stays apart: the new one catches up with those
// above it only as they come to rest.
void RewardPopup::MakeRoomAbove(const Reward& reward) {
    std::vector<std::pair<engine::Rect, Reward*>> showing;
    for (const auto& other : rewardUsing) {
        if (other) showing.emplace_back(other->AtRest(), other.Get());
    }
    std::ranges::sort(showing, {}, [](const auto& other) { return other.first.min.y; });
    engine::Rect below = reward.AtRest();
    for (auto& [rest, other] : showing) {
        const float gap = stackGap * other->PixelsPerUnit();
        const float pixelsUp = PixelsUp(other->GetObject().Position());
        if (pixelsUp <= 0 || !Meet(rest, below.Grown(gap))) continue;
        other->MakeRoomBelow((below.max.y + gap - rest.min.y) / pixelsUp);
        // The next one up is tested against the place this one has just moved to, which passes the
        // push up the stack. One that was not in the way leaves `below` as it was.
        below = other->AtRest();
    }
}

// The one longest at rest, as long as it still exists.
Reward& RewardPopup::TakeReward() {
    if (rewardPool.empty()) return engine::Instantiate<Reward>(rewardPopup, GetObject());
    // Copied before the erase, which would leave a reference to the front dangling. An entry whose
    // object is gone is thus removed as well, and a new pop-up is made in its place.
    const engine::Ref<Reward> first = rewardPool.front();
    rewardPool.erase(rewardPool.begin());
    return first ? *first : engine::Instantiate<Reward>(rewardPopup, GetObject());
}

void RewardPopup::ReturnToPool(Reward& reward) {
    std::erase(rewardUsing, &reward);
    rewardPool.emplace_back(reward);
}

}  // namespace velmora

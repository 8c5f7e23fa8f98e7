#pragma once

#include "platform/scene/Component.h"

#include <span>

#include "platform/ui/Rect.h"

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace velmora {

class RewardPopup;

// One short-lived text over the park. It goes back to its pool when its time is up.
class Reward : public engine::Component {
public:
    engine::Ref<engine::Label> popupText;
    // What it shows, held in the middle of the pop-up and floated away from there.
    engine::Ref<engine::UiRect> figure;

    void ShowPopup(RewardPopup& owner, std::string_view msg, float seconds);
    void ForceEnd() { timer = 0; }
    // Where it was shown, before any newer pop-up at the same spot pushed it up.
    engine::Vec3 Spot() const { return spot; }
    // Moves it up for a newer one below. Its time runs on as it was.
    void MakeRoomBelow(float height);

    // For a new text, before it is measured.
    void LayOut();
    // Where it shows on the screen, in pixels, y up, at its place before it floats away.
    engine::Rect AtRest() const;
    // The screen's pixels to one of its own units.
    float PixelsPerUnit() const;

private:
    engine::Routine Linger(engine::Ref<RewardPopup> owner);

    float timer = 0;
    engine::Vec3 spot{};
    engine::RoutineHandle showing;
};

// Shows coins where they are earned: over a ride that sells a ticket, a gift that is claimed, a bubble that is tapped.
class RewardPopup : public engine::Component {
public:
    engine::Template rewardPopup;  // carries a Reward
    float popupHeight = 2;
    // A ride seats a whole batch in a moment: each newer pop-up at the same spot lifts those showing there by this
    // much, so that the tickets stack up instead of covering each other. Each still shows for its full time.
    float stackStep = 0;
    // The room between pop-ups, and between a pop-up and its structure's counters, and how far one floats up in its
    // life, both in the pop-up's own units.
    float stackGap = 0;
    float popupRise = 0;

    void ShowRewardPopup(std::string_view msg, engine::Vec3 position);
    // One that its way up would take over one of these is shown just above it instead.
    void ShowRewardPopup(std::string_view msg, engine::Vec3 position,
                         std::span<const engine::Ref<engine::UiRect>> keepClear);
    void ReturnToPool(Reward& reward);

private:
    void Awake() override;
    void OnWorldSpawned();
    Reward& TakeReward();
    void StepOver(Reward& reward, std::span<const engine::Ref<engine::UiRect>> keepClear) const;
    void MakeRoomAbove(const Reward& reward);

    std::vector<engine::Ref<Reward>> rewardPool;
    std::vector<engine::Ref<Reward>> rewardUsing;
};

}  // namespace velmora

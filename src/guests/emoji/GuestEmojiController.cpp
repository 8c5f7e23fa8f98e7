/*
 * Times a guest's mood rolls and turns requests for bubbles into events. The manager answers such
 * an event at once by setting currentEmoji, so the heart, video and angry triggers first ask for a
 * plain bubble and then change its kind. The isHeart and isRewardedVideo flags block mood rolls
 * from the trigger until the matching success call or ResetVariable.
 */
#include "guests/emoji/GuestEmojiController.h"

#include "core/save/PlayerSave.h"
#include "guests/emoji/Emoji.h"
#include "platform/host/Random.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"

namespace velmora {

bool GuestEmojiController::IsTooEarly() {
    constexpr int kFirstStepWithBubbles = 3;
    // While the tutorial runs, steps 0 to 2 count as too early; outside it the step does not
    // matter.
    return TutorialManager::inTutorial && Saved().tutorialSteps < kFirstStepWithBubbles;
}

void GuestEmojiController::EntityUpdate() {
    const Visitor& guest = *visitor;
    if (!guest.isActive || guest.isFacebookVisitor || guest.GetVisitorState() == Visitor::VisitorState::action) return;
    // The clock stands still here, so a guest with a bubble does not save up time towards the next
    // roll.
    if (currentEmoji || SkinsPanel::IsSkinsSelecting()) return;
    t += engine::Time::Delta();
    if (t < duration) return;
    t = 0;
    DoEmoji(guest.GetVisitorState());
}

void GuestEmojiController::DoEmoji(Visitor::VisitorState state) {
    if (IsTooEarly() || isRewardedVideo || isHeart || visitor->isFacebookVisitor || visitor->isVIPVisitor) return;
    for (const EmojiGroup& group : emojiGroups) {
        if (group.visitorState != state || group.images.empty()) continue;
        // A chance of 25 wins on rolls below 25. After a miss the search goes on, so a second
        // group for the same state gets a roll of its own.
        if (Tuning().normalEmojiChance > engine::Random::Range(0, 100)) {
            return Request(onShowEmoji, engine::Random::Pick(group.images));
        }
    }
}

void GuestEmojiController::Request(const OnShowEmoji& kind, const std::string& icon) {
    kind(*this, icon, *emojiParent);
}

void GuestEmojiController::TriggerHeartEmoji(std::function<void()> callback) {
    successHeartCallback = std::move(callback);
    isHeart = true;
    Request(onShowEmoji);
    if (currentEmoji) currentEmoji->ShowHeartPopup();
}

void GuestEmojiController::TriggerRewardedVideoEmoji(std::function<void()> callback) {
    successRewardedVideoCallback = std::move(callback);
    isRewardedVideo = true;
    Request(onShowEmoji);
    if (currentEmoji) currentEmoji->ShowRewardedVideoPopup();
}

void GuestEmojiController::TriggerAngryEmoji() {
    Request(onShowEmoji);
    if (currentEmoji) currentEmoji->ShowAngryPopup();
}

void GuestEmojiController::SuccessHeart() {
    isHeart = false;
    // Moved out before the call, so it runs once and may itself trigger a new heart.
    if (const auto callback = std::exchange(successHeartCallback, {})) callback();
}

void GuestEmojiController::SuccessRewardedVideo() {
    isRewardedVideo = false;
    if (const auto callback = std::exchange(successRewardedVideoCallback, {})) callback();
}

void GuestEmojiController::SetVIPEmojiActive(bool isOn) {
    if (isOn) Request(onShowVIPEmoji);
}

void GuestEmojiController::SetFacebookEmojiActive(bool isOn) {
    // Unlike the VIP bubble, this one gives way to a bubble already showing.
    if (isOn && !currentEmoji) Request(onShowFacebookEmoji);
}

void GuestEmojiController::SetEmojiActive(bool isActive, bool isFacebook) {
    if (currentEmoji) currentEmoji->SetActiveEmoji(isActive, isFacebook);
}

void GuestEmojiController::ResetVariable() {
    isRewardedVideo = isHeart = false;
    // Not only the current bubble: a heart that another bubble has replaced would outlast the visit.
    for (Emoji* bubble : emojiParent->GetAllInChildren<Emoji>(true)) bubble->HideSpecialPopup();
}

}  // namespace velmora

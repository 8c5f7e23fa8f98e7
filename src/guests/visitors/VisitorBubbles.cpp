/*
 * Keeps the flags that say which bubble a guest carries in step with the emoji controller that
 * draws them. A new heart or rewarded video bubble clears the other's flag, and a callback handed
 * to the controller clears its own.
 */
#include "guests/emoji/GuestEmojiController.h"
#include "guests/visitors/Visitor.h"

namespace velmora {

// The VIP flag outlives other bubbles, because the world's VIP timer waits to hear that this one was claimed or lost.

void Visitor::AddHeart() {
    if (isFacebookVisitor) return;
    isRewardedVideoEmojiShow = false;
    isHeartEmojiShow = true;
    emojiController->TriggerHeartEmoji([this] { isHeartEmojiShow = false; });
}

void Visitor::AddRewardedVideo() {
    if (isFacebookVisitor) return;
    isHeartEmojiShow = false;
    isRewardedVideoEmojiShow = true;
    emojiController->TriggerRewardedVideoEmoji([this] { isRewardedVideoEmojiShow = false; });
}

void Visitor::AddAngry() {
    // Anger gives way to a heart and to a VIP bubble whose reward is unclaimed, but replaces a
    // rewarded video bubble or a claimed VIP one.
    if (isFacebookVisitor || isHeartEmojiShow || (isEventEmojiShow && !isClaimVIPReward)) return;
    isRewardedVideoEmojiShow = isEventEmojiShow = false;
    isMadEmojiShow = true;
    emojiController->TriggerAngryEmoji();
}

void Visitor::AddVIPEmoji() {
    isEventEmojiShow = true;
    isClaimVIPReward = false;
    RefreshVIPEmoji();
}

void Visitor::RefreshVIPEmoji() {
    emojiController->SetVIPEmojiActive(isVIPVisitor && !isClaimVIPReward);
}

void Visitor::ResetEmojiVariable() {
    // Each flag is cleared before its event fires, so listeners already see the bubble as gone,
    // and a second reset reports nothing.
    if (std::exchange(isRewardedVideoEmojiShow, false)) onRewardedVideoEmojiDisappear();
    if (std::exchange(isHeartEmojiShow, false)) onHeartEmojiDisappear();
    if (std::exchange(isEventEmojiShow, false)) onEventEmojiDisappear();
    emojiController->ResetVariable();
}

void Visitor::SetEmojiActive(bool isOn) {
    emojiController->SetEmojiActive(isOn, isFacebookVisitor);
}

}  // namespace velmora

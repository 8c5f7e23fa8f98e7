/*
 * Takes a bubble from guest to pool. GiveTo ties it to a controller and a manager, Show sets its
 * look and starts the Live routine, and End hands it back. A tap ends and pays a mood bubble on
 * the spot, while heart, VIP and video taps fire events for others to act on. Show and End use the
 * guest's controller, so GiveTo must have run first. End leaves the links and the callback in
 * place, because paying a mood or a heart still needs them afterwards.
 */
#include "guests/emoji/Emoji.h"

#include "core/save/PlayerSave.h"
#include "guests/emoji/GuestEmojiController.h"
#include "guests/emoji/GuestEmojiManager.h"
#include "platform/host/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/ui/Image.h"
#include "rewards/ads/AdManager.h"
#include "rewards/emoji/EmojiPanel.h"
#include "world/World.h"
#include "world/taps/Tap.h"

namespace velmora {
namespace {

constexpr float kOfferSeconds = 3600;
constexpr float kAngrySeconds = 1.5f;

}  // namespace

void Emoji::Awake() {
    Tap::onEmojiTap.Add(this, &Emoji::OnEmojiTap);
    EmojiPanel::onSuccess.Add(this, &Emoji::EmojiPanel_onSuccess);
}

void Emoji::ShowPopup(GuestEmojiController& controller, GuestEmojiManager& manager, const std::string& icon,
                      float seconds) {
    GiveTo(controller, manager);
    emojiImage->sprite = icon;
    Show(Kind::mood, seconds);
}

void Emoji::ShowVIPPopup(GuestEmojiController& controller, GuestEmojiManager& manager, float seconds) {
    GiveTo(controller, manager);
    Show(Kind::vip, seconds);
}

void Emoji::ShowFacebookPopup(GuestEmojiController& controller, GuestEmojiManager& manager, float seconds) {
    GiveTo(controller, manager);
    Show(Kind::facebook, seconds);
}

void Emoji::ShowHeartPopup() {
    Show(Kind::heart, kOfferSeconds);
}

void Emoji::ShowRewardedVideoPopup() {
    Show(Kind::video, kOfferSeconds);
}

void Emoji::ShowAngryPopup() {
    Show(Kind::angry, kAngrySeconds);
}

void Emoji::HideSpecialPopup() {
    End();
}

void Emoji::SetActiveEmoji(bool isOn, bool isFacebook) {
    if (isFacebook) return GetObject().SetActive(true);
    if (kind == Kind::mood || kind == Kind::angry) {
        if (!isOn) End();
    } else if (isOn) {
        // An offer with 120 seconds left starts again with 3600, while a VIP bubble with 80000
        // left keeps its time.
        Show(kind, std::max(timer, kOfferSeconds));
    } else {
        GetObject().SetActive(false);
    }
}

// A bubble from the pool starts afresh: a callback of its last offer must not pay again for a heart.
void Emoji::GiveTo(GuestEmojiController& controller, GuestEmojiManager& manager) {
    successCallback = nullptr;
    guestEmojiController = controller;
    guestEmojiManager = manager;
    // An earlier bubble is only unlinked here, not ended: its own timer, a tap or the controller's
    // ResetVariable does that.
    controller.currentEmoji = this;
}

void Emoji::Show(Kind shown, float seconds) {
    kind = shown;
    timer = seconds;
    normalEmoji->SetActive(kind == Kind::mood);
    heartEmoji->SetActive(kind == Kind::heart);
    videoEmoji->SetActive(kind == Kind::video);
    vipEmoji->SetActive(kind == Kind::vip);
    angryEmoji->SetActive(kind == Kind::angry);
    facebookEmoji->SetActive(kind == Kind::facebook);
    // A bubble that pays nothing must not swallow a tap meant for the ride behind it.
    m_collider->SetEnabled(kind != Kind::facebook && kind != Kind::angry);
    GetObject().SetActive(true);
    Restart(lifeRoutine, Live());
}

engine::Routine Emoji::Live() {
    // At least one frame, since a special bubble starts out as a mood bubble, also over a hidden guest.
    do {
        co_await engine::NextFrame();
        timer -= engine::Time::Delta();
    } while (timer > 0 && guestEmojiController->visitor->IsModelShown());
    // A heart or video bubble outlives its timer: the routine finishes, but the bubble stays with
    // its guest until it is collected or reset.
    if (kind != Kind::heart && kind != Kind::video) End();
}

void Emoji::End(bool isHeartSuccess) {
    // Setting the kind to none first makes a second End do nothing, so the bubble cannot enter the
    // pool twice.
    const Kind ended = std::exchange(kind, Kind::none);
    if (ended == Kind::none) return;
    if (ended == Kind::angry) guestEmojiController->visitor->isMadEmojiShow = false;
    // The guest may already have a newer bubble, whose link must stay.
    if (guestEmojiController->currentEmoji == this) guestEmojiController->currentEmoji = nullptr;
    guestEmojiManager->ReturnToPool(*this, isHeartSuccess);
}

void Emoji::OnEmojiTap(engine::Object* tapped) {
    // The bubbles share one tap event, so each must check that its own object was tapped.
    if (tapped != &GetObject() || GuestEmojiController::IsTooEarly()) return;
    switch (kind) {
        case Kind::vip:
            guestEmojiController->visitor->isClaimVIPReward = true;
            End();
            onVIPTap(*this);
            break;
        case Kind::heart: onHeartTap(*this); break;
        case Kind::video: onShowConfirm(*this); break;
        case Kind::mood:
            // Ended before paying, so that a further tap finds no mood left to pay for.
            End();
            PayMood();
            break;
        default: break;
    }
}

void Emoji::PayMood() {
    // Pays the idle earning times the tuned factor, but no less than the minimum: 200 at 0.5 is
    // 100, which a minimum of 150 lifts to 150. A factor of zero or less is ignored.
    SuperBigFloat coins = guestEmojiManager->world->GetIdleEarning(true);
    if (Tuning().normalEmojiCoinReward > 0) coins = coins.Multiply(Tuning().normalEmojiCoinReward);
    coins = std::max(coins, Tuning().normalEmojiMinReward);
    Save().GiveMeSoftCurrency(coins, true);
    onRewardSendPosition(GetEmojiPosition(), coins, CurrencyType::soft, false, engine::Random::Range(2, 4));
}

void Emoji::OnHeartTap() {
    // The controller clears its flag and runs its own callback before the bubble goes back;
    // End(true) then has the manager announce the heart.
    guestEmojiController->SuccessHeart();
    End(true);
    RunSuccessCallback();
}

void Emoji::OnConfirmedWatchRewardedVideo(bool isFree, std::function<void()> callback) {
    successCallback = std::move(callback);
    if (isFree) return RunSuccessCallback();
    // The guest may go home while the player watches, and the bubble go to another guest without the callback: the
    // video pays all the same.
    AdManager::Instance->ShowRewardedVideo([bubble = engine::Ref(this), callback = successCallback](bool isSuccess) {
        if (bubble && bubble->successCallback) return bubble->OnRewardedVideoWatched(isSuccess);
        if (isSuccess) callback();
    });
}

void Emoji::OnRewardedVideoWatched(bool isSuccess) {
    if (isSuccess) RunSuccessCallback();
}

// By a copy, for what it sets going may hand this bubble to another guest.
void Emoji::RunSuccessCallback() const {
    if (const auto callback = successCallback) callback();
}

void Emoji::EmojiPanel_onSuccess() {
    // The panel's event also reaches bubbles of other kinds, which must stay as they are.
    if (kind != Kind::video) return;
    guestEmojiController->SuccessRewardedVideo();
    End();
}

glm::vec3 Emoji::GetVisitorPosition() const {
    return {glm::vec2(engine::Camera::Main()->WorldToScreen(guestEmojiController->GetObject().Position())), 0};
}

glm::vec3 Emoji::GetEmojiPosition() const {
    return guestEmojiController->coinRewardPosition->Position();
}

}  // namespace velmora

#pragma once

#include <functional>
#include <string>

#include "core/numbers/CurrencyType.h"
#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider;
class Image;
}  // namespace engine

namespace velmora {

class GuestEmojiController;
class GuestEmojiManager;

// One bubble over a guest: its look, its lifetime and what a tap on it does. A mood bubble pays a few coins itself; the
// special kinds announce the tap and leave the reward to the emoji panel.
class Emoji : public engine::Component {
public:
    static inline engine::Event<Emoji&> onShowConfirm, onHeartTap, onVIPTap;
    // World position, amount, currency, doubled, particle count.
    static inline engine::Event<glm::vec3, const SuperBigFloat&, CurrencyType, bool, int> onRewardSendPosition;

    engine::Ref<engine::Collider> m_collider;
    engine::Ref<engine::Image> emojiImage;
    engine::Ref<engine::Object> normalEmoji, videoEmoji, heartEmoji, facebookEmoji, vipEmoji, angryEmoji;

    // These three give the bubble to a guest as its current one.
    void ShowPopup(GuestEmojiController& controller, GuestEmojiManager& manager, const std::string& icon,
                   float seconds);
    void ShowVIPPopup(GuestEmojiController& controller, GuestEmojiManager& manager, float seconds);
    void ShowFacebookPopup(GuestEmojiController& controller, GuestEmojiManager& manager, float seconds);
    // These three turn a guest's bubble into another kind.
    void ShowHeartPopup();
    void ShowRewardedVideoPopup();
    void ShowAngryPopup();
    // Ends the bubble, whatever its kind, without a reward.
    void HideSpecialPopup();
    // A passing bubble ends when it is hidden; one that carries a reward comes back when it is shown again.
    void SetActiveEmoji(bool isOn, bool isFacebook);

    // For the emoji panel.
    void OnHeartTap();
    // Keeps the callback and runs it at once when free, else once a rewarded video has been watched to the end.
    void OnConfirmedWatchRewardedVideo(bool isFree, std::function<void()> callback);
    void OnRewardedVideoWatched(bool isSuccess);
    glm::vec3 GetVisitorPosition() const;  // on the screen
    glm::vec3 GetEmojiPosition() const;    // in the world

private:
    enum class Kind { none, mood, heart, video, vip, angry, facebook };

    void Awake() override;
    void GiveTo(GuestEmojiController& controller, GuestEmojiManager& manager);
    void Show(Kind shown, float seconds);
    engine::Routine Live();
    void End(bool isHeartSuccess = false);
    void OnEmojiTap(engine::Object* tapped);
    void PayMood();
    void EmojiPanel_onSuccess();
    void RunSuccessCallback() const;

    Kind kind = Kind::none;
    float timer = 0;
    std::function<void()> successCallback;
    engine::Ref<GuestEmojiManager> guestEmojiManager;
    engine::Ref<GuestEmojiController> guestEmojiController;
    engine::RoutineHandle lifeRoutine;
};

}  // namespace velmora

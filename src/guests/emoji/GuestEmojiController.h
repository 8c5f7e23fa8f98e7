#pragma once

#include <functional>
#include <string>
#include <vector>

#include "guests/visitors/Visitor.h"

namespace velmora {

class Emoji;

// Decides which bubble its guest shows. While the guest has none it rolls now and then for a mood that fits what the
// guest is doing; a special bubble takes over as the current one.
class GuestEmojiController : public engine::Component {
public:
    struct EmojiGroup {
        Visitor::VisitorState visitorState = Visitor::VisitorState::none;
        std::vector<std::string> images;  // sprite keys
    };

    static inline engine::Roster<GuestEmojiController> all;
    // The controller, a sprite key (empty for the special kinds) and where the bubble hangs.
    using OnShowEmoji = engine::Event<GuestEmojiController&, const std::string&, engine::Object&>;
    static inline OnShowEmoji onShowEmoji, onShowFacebookEmoji, onShowVIPEmoji;

    engine::Ref<Visitor> visitor;
    float duration = 1;  // between two rolls
    engine::Ref<engine::Object> emojiParent, coinRewardPosition;
    std::vector<EmojiGroup> emojiGroups;
    engine::Ref<Emoji> currentEmoji;

    // Bubbles neither appear nor pay during the first steps of the tutorial.
    static bool IsTooEarly();

    void EntityUpdate();
    void DoEmoji(Visitor::VisitorState state);
    // The callbacks run when the bubble has been collected.
    void TriggerHeartEmoji(std::function<void()> callback);
    void TriggerRewardedVideoEmoji(std::function<void()> callback);
    void TriggerAngryEmoji();
    void SuccessHeart();
    void SuccessRewardedVideo();
    void SetVIPEmojiActive(bool isOn);
    void SetFacebookEmojiActive(bool isOn);
    void SetEmojiActive(bool isActive, bool isFacebook);
    void ResetVariable();

private:
    void OnEnable() override { all.Add(*this); }
    void OnDisable() override { all.Remove(*this); }
    void Request(const OnShowEmoji& kind, const std::string& icon = {});

    float t = 0;
    bool isRewardedVideo = false;
    bool isHeart = false;
    std::function<void()> successRewardedVideoCallback, successHeartCallback;
};

}  // namespace velmora

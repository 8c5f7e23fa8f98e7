#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class Emoji;
class GuestEmojiController;
class World;

// The pool of bubbles. One is made only when none is idle, and every bubble that ends comes back.
class GuestEmojiManager : public engine::Component {
public:
    static inline engine::Event<> onHeartSuccess;

    float duration = 1;  // of a mood bubble
    engine::Template bubbleTemplate;
    engine::Ref<World> world;

    void ReturnToPool(Emoji& bubble, bool isHeartSuccess = false);

private:
    void Awake() override;
    void OnShowEmoji(GuestEmojiController& controller, const std::string& icon, engine::Object& parent);
    void OnShowVIPEmoji(GuestEmojiController& controller, const std::string& icon, engine::Object& parent);
    void OnShowFacebookEmoji(GuestEmojiController& controller, const std::string& icon, engine::Object& parent);
    Emoji& Take(engine::Object& parent);

    std::vector<engine::Ref<Emoji>> pool;  // the rest hang under their guests
};

}  // namespace velmora

/*
 * Answers the controllers' requests by taking a bubble from a pool, hanging it on the guest and
 * starting it as the wanted kind. The bubble itself calls ReturnToPool when it ends. The world is
 * kept from the spawn event, because a mood bubble reads its earnings through the manager to work
 * out the reward.
 */
#include "guests/emoji/GuestEmojiManager.h"

#include "core/startup/GameController.h"
#include "guests/emoji/Emoji.h"
#include "guests/emoji/GuestEmojiController.h"
#include "world/World.h"

namespace velmora {
namespace {

constexpr float kBubbleScale = 0.1f;
constexpr float kAllDay = 86400;

}  // namespace

void GuestEmojiManager::Awake() {
    GuestEmojiController::onShowEmoji.Add(this, &GuestEmojiManager::OnShowEmoji);
    GuestEmojiController::onShowVIPEmoji.Add(this, &GuestEmojiManager::OnShowVIPEmoji);
    GuestEmojiController::onShowFacebookEmoji.Add(this, &GuestEmojiManager::OnShowFacebookEmoji);
    GameController::onWorldSpawned.Add(this, [this](World& spawned) { world = spawned; });
}

void GuestEmojiManager::OnShowEmoji(GuestEmojiController& controller, const std::string& icon, engine::Object& parent) {
    Take(parent).ShowPopup(controller, *this, icon, duration);
}

void GuestEmojiManager::OnShowVIPEmoji(GuestEmojiController& controller, const std::string&, engine::Object& parent) {
    Take(parent).ShowVIPPopup(controller, *this, kAllDay);
}

void GuestEmojiManager::OnShowFacebookEmoji(GuestEmojiController& controller, const std::string&,
                                            engine::Object& parent) {
    Take(parent).ShowFacebookPopup(controller, *this, kAllDay);
}

Emoji& GuestEmojiManager::Take(engine::Object& parent) {
    if (pool.empty()) pool.emplace_back(engine::Instantiate<Emoji>(bubbleTemplate, GetObject()));
    // This refers to the bubble, not to its place in the pool, so the erase below does not upset
    // it.
    Emoji& bubble = *pool.front();
    pool.erase(pool.begin());

    engine::Object& object = bubble.GetObject();
    object.SetParent(parent, false);
    object.SetLocalPosition({});
    object.SetLocalScale(kBubbleScale);
    return bubble;
}

void GuestEmojiManager::ReturnToPool(Emoji& bubble, bool isHeartSuccess) {
    bubble.GetObject().SetActive(false);
    bubble.GetObject().SetParent(GetObject(), false);
    pool.emplace_back(bubble);
    // Announced last, when the bubble is already free for a listener that asks for a new one.
    if (isHeartSuccess) onHeartSuccess();
}

}  // namespace velmora

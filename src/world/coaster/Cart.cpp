/*
 * Sets a cart at its own point of the lap and fills it with the model of the worn skin. The cart
 * stands still until the coaster's speed event moves it. The model comes through a loader
 * callback, so the seat and the animator do not depend on it.
 */
#include "world/coaster/Cart.h"

#include "core/assets/AssetLoader.h"
#include "platform/motion/Animator.h"
#include "world/coaster/RollerCoaster.h"

namespace velmora {
namespace {

// The classic cart, for a coaster that names no skin.
constexpr std::string_view kDefaultCartKey = "CART_ST0300";

}  // namespace

void Cart::Initialize(float start, RollerCoaster& coaster, const std::string& skinUID, CartPosition position) {
    startAtDuration = start;
    ResetPosition(std::nullopt);
    coaster.onSpeedChange.Add(this, [this](float speed) { animator->speed = speed; });
    AssetLoader::LoadTemplate(skinUID.empty() ? std::string(kDefaultCartKey) : "CART_" + skinUID, this,
                              [this, position](const engine::Template& loaded) { OnCartLoaded(loaded, position); });
}

void Cart::OnCartLoaded(const engine::Template& loaded, CartPosition position) {
    // A model without this component looks the same in every position and needs no choice.
    if (auto* variants = engine::Instantiate(loaded, *modelParentHere).Get<Cart_Multi_Model>())
        variants->Show(position);
}

void Cart::ResetPosition(std::optional<float> keyframe) {
    animator->Play("play", keyframe.value_or(startAtDuration));
    // With a key frame the speed is left alone, so the caller has to set it after a stop.
    if (!keyframe) animator->speed = 0;
}

}  // namespace velmora

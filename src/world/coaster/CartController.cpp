/*
 * Creates the carts under the track and keeps them in lap order, which the spacing, the seat list
 * and the position reads rely on. The first cart stands for the whole train: Keyframe reads its
 * position, and ResetAllCartPosition derives the others from it. Read the position before
 * Initialize, which destroys the old carts.
 */
#include "world/coaster/CartController.h"

#include "platform/motion/Animator.h"
#include "world/coaster/Cart.h"

namespace velmora {

std::vector<engine::Ref<engine::Object>> CartController::Initialize(RollerCoaster& coaster, engine::Object& track,
                                                                    const std::string& skinUID) {
    for (const auto& old : std::exchange(cartPool, {})) {
        if (old) old->GetObject().Destroy();
    }

    std::vector<engine::Ref<engine::Object>> seats;
    for (int i = 0; i < cartCount; ++i) {
        using enum CartPosition;
        Cart& cart = engine::Instantiate<Cart>(cartTemplate, track);
        cart.GetObject().name = fmt::format("cart{}", i);
        // The back is tested first, so a train of one cart gets the back model.
        const CartPosition position = i == cartCount - 1 ? back : i == 0 ? front : middle;
        cart.Initialize(startAtDuration + kCartSpacing * static_cast<float>(i), coaster, skinUID, position);
        cartPool.emplace_back(cart);
        seats.push_back(cart.parentHere);
    }
    return seats;
}

void CartController::ShowCarts(int count) {
    for (int i = 0; i < std::ssize(cartPool); ++i) cartPool[i]->GetObject().SetActive(i < count);
}

float CartController::Keyframe() const {
    // Drops whole laps, so 2.35 becomes 0.35.
    return cartPool.empty() ? startAtDuration : glm::fract(cartPool.front()->animator->NormalizedTime());
}

void CartController::ResetAllCartPosition(std::optional<float> keyframe) {
    for (const auto& cart : cartPool) {
        cart->ResetPosition(keyframe);
        // Same spacing as at the start: 0.4 puts the carts at 0.4, 0.43 and 0.46. Without a key
        // frame each cart uses its own start.
        if (keyframe) *keyframe += kCartSpacing;
    }
}

}  // namespace velmora

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class Cart;
class RollerCoaster;

// Builds the coaster's train and places it on the lap, each cart a fixed part of the lap from the next.
class CartController : public engine::Component {
public:
    static constexpr float kCartSpacing = 0.03f;

    int cartCount = 0;
    engine::Template cartTemplate;
    float startAtDuration = 0;

    // Replaces the train and returns its seats, in cart order.
    std::vector<engine::Ref<engine::Object>> Initialize(RollerCoaster& coaster, engine::Object& track,
                                                        const std::string& skinUID);
    void ShowCarts(int count);
    // Where on the lap the first cart is.
    float Keyframe() const;
    // Without a key frame the train is parked at the station.
    void ResetAllCartPosition(std::optional<float> keyframe);

private:
    std::vector<engine::Ref<Cart>> cartPool;
};

}  // namespace velmora

#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "world/coaster/Cart_Multi_Model.h"

namespace engine {
class Animator;
}

namespace velmora {

class RollerCoaster;

// One cart of the coaster, with one seat. All carts play the same lap, each from its own point of it.
class Cart : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;  // its state "play" is the lap
    engine::Ref<engine::Object> parentHere;  // the seat; its parent is hidden while the seat is beyond capacity
    engine::Ref<engine::Object> modelParentHere;

    void Initialize(float start, RollerCoaster& coaster, const std::string& skinUID, CartPosition position);
    // Without a key frame the cart goes to its start and waits there.
    void ResetPosition(std::optional<float> keyframe);
    float StartAtDuration() const { return startAtDuration; }

private:
    void OnCartLoaded(const engine::Template& loaded, CartPosition position);

    float startAtDuration = 0;
};

}  // namespace velmora

#include "scenes/world/CoasterTrain.h"

#include "scenes/models/RideModel.h"
#include "world/coaster/Cart.h"
#include "world/coaster/CartController.h"
#include "world/coaster/RollerCoaster.h"

namespace velmora {
namespace {

constexpr int kCartCount = 16;
constexpr float kCouplingLength = 0.1f;

// Each cart's clock is ahead by its place in the train. Taking that off again gives all of them the first cart's time,
// so the train stays coupled while it gathers speed and brakes.
void FollowTrack(engine::Object& object, float t) {
    const float ahead = object.Get<Cart>()->StartAtDuration();
    const float lapTime = glm::fract(t - ahead);
    const float place = ahead / CartController::kCartSpacing;

    const auto& track = *object.Parent()->Get<engine::BezierPath>();
    const float distance =
        glm::smoothstep(0.0f, 1.0f, lapTime) * track.Length() - place * (kCartLength + kCouplingLength);
    const auto pose = track.PoseAt(distance, engine::EndOfPathInstruction::Loop);
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
}

engine::ObjectPtr MakeCart() {
    engine::ObjectPtr object = engine::Object::Make("cart");
    auto& cart = object->Add<Cart>();
    cart.animator =
        object->Add<engine::Animator>(engine::AnimationClip{.name = "play", .loop = true, .pose = FollowTrack});
    cart.modelParentHere = object->AddChild("body");
    cart.parentHere = cart.modelParentHere->AddChild("seat", kCartSeat);
    return object;
}

}  // namespace

RollerCoaster& AddCoaster(engine::Object& lot) {
    auto& coaster = lot.Add<RollerCoaster>();
    coaster.cartController = lot.Add<CartController>();
    coaster.cartController->cartCount = kCartCount;
    coaster.cartController->cartTemplate = MakeCart;
    return coaster;
}

}  // namespace velmora

/*
 * Rebuilds the extra cars from nothing on each call, so a second call replaces them instead of
 * adding more.
 */
#include "guests/monorail/Monorail_Train_Set.h"

namespace velmora {

void Monorail_Train_Set::SetBodyCount(int count) {
    for (const auto& car : std::exchange(bodys, {})) car->Destroy();
    engine::Vec3 position = body->LocalPosition();
    for (int i = 0; i < count; ++i) {
        position.z += kBodySpacing;
        bodys.emplace_back(engine::Instantiate(bodyTemplate, *parentTo))->SetLocalPosition(position);
    }
    // Two extra cars stand 2.425 and 4.85 along z from `body`; with none, the tail is measured
    // from `body` itself.
    tail->SetLocalPosition(position + engine::kForward * kTailSpacing);
}

}  // namespace velmora

/*
 * Makes one pass a frame over the enabled guests, prefetching the object, model and shadow nodes
 * of those soon due. The shadow is fitted before the hop advances, so it follows the height left
 * by the previous frame.
 */
#include "guests/visitors/EntitySystem.h"

#include <array>

#include "guests/visitors/CrowdWalk.h"
#include "guests/visitors/Visitor.h"
#include "platform/scene/Guard.h"

namespace velmora {

void EntitySystem::Update() {
    const auto partsOf = [](const Visitor& visitor) {
        return std::array{&visitor.GetObject(), visitor.model.Get(), visitor.shadow.Get()};
    };
    WalkCrowd(Visitor::all, partsOf, [](Visitor& visitor) {
        if (!visitor.isActive) return;
        engine::Guarded(&visitor, [&] {
            visitor.FitShadowToHop();
            visitor.EntityUpdate();
        });
    });
}

}  // namespace velmora

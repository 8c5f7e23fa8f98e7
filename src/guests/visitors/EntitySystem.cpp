#include "guests/visitors/EntitySystem.h"

#include "guests/visitors/Visitor.h"
#include "platform/scene/Guard.h"

namespace velmora {

void EntitySystem::Update() {
    Visitor::all.ForEach([](Visitor& visitor) {
        if (!visitor.isActive) return;
        engine::Guarded(&visitor, [&] {
            visitor.FitShadowToHop();
            visitor.EntityUpdate();
        });
    });
}

}  // namespace velmora

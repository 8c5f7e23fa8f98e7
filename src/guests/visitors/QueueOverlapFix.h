#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class Boat;
class Visitor;

// Holds a walker still for a moment, so that guests who join a queue together do not walk inside one another. Each hold
// is a short-lived child of the walker; the first to run out releases it.
class QueueOverlapFix : public engine::Component {
public:
    static constexpr float kSecondsPerPlace = 0.24f;

    static void DelayQueue(float timer, Visitor& visitor);
    static void DelayQueue(float timer, Boat& boat);

private:
    static QueueOverlapFix& AddTo(engine::Object& walker, float timer);
    void Update() override;

    float delayTimer = 0;
    engine::Ref<Visitor> visitor;
    engine::Ref<Boat> boat;
};

}  // namespace velmora

#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class Monorail;
class Monorail_Mover;
class Monorail_Queue;
class PathLogic;
class Visitor;

// The riders hidden inside the train: it charges them as they board, sends the train off, and lets them out one by one.
class Monorail_Containers : public engine::Component {
public:
    // The way back has more places, in the train and in its queue, so that the far island always drains.
    static constexpr int kOutboundExtra = 10;

    engine::Ref<Monorail_Mover> monorail_Mover;
    engine::Ref<Monorail_Queue> monorail_Queue;
    engine::Ref<Monorail> rail;
    float transferCooldown = 1;
    // Where riders step off at the end of an inbound and of an outbound trip.
    engine::Ref<PathLogic> inboundLeavingPathLogic, outboundLeavingPathLogic;

    bool IsFull() const;

private:
    void Awake() override;
    void AddVisitorToContainers(Visitor& visitor);
    void Transfer();
    engine::Routine Unload();
    void Send();
    std::vector<engine::Ref<Visitor>>& Riders();

    std::vector<engine::Ref<Visitor>> inboundVisitor, outboundVisitor;
    engine::RoutineHandle transferRoutine;
};

}  // namespace velmora

#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class Monorail_Containers;
class Monorail_Mover;
class PathLogic;
class Visitor;

// The queues of the monorail's two stations. The first guest of each walks on to the door; guest i waits at slot i.
// While the train stands there with room, everybody walks up and boards.
class Monorail_Queue : public engine::Component {
public:
    static inline engine::Event<Visitor&> onTransfer;

    engine::Ref<Monorail_Containers> monorail_Containers;
    engine::Ref<Monorail_Mover> monorail_Mover;
    std::vector<engine::Ref<PathLogic>> pathLogicInboundToWait, pathLogicOutboundToWait;  // front first

    bool IsLock() const;
    bool IsFull(bool isInbound) const;
    // On the side where the train is.
    bool IsHadAnyQueueLeft() const;
    void AddVisitorToQueuing(Visitor& visitor, bool isInbound);
    void EnterMonorail(Visitor& visitor, bool isInbound, bool isPrewarm);
    void ResumeQueuing();
    // The train has emptied and turned round.
    void OnFinishTransfer();

    bool IsFirstVisitor(const Visitor& visitor) const;
    bool IsCurrentPathOverThanTarget(const PathLogic* currentP, const PathLogic* targetP);

private:
    using Line = std::vector<engine::Ref<Visitor>>;

    void Awake() override;
    void PathLogic_onMonorailDoorReach(Visitor& visitor, bool isInbound);
    void PathLogic_onEnterMonorailStationRoom(Visitor& visitor, bool isInbound);
    void AssignQueuePathToVisitor(bool isInbound);
    void FirstVisitorHelper();
    bool IsBoarding(bool isInbound) const;
    Line& Queue(bool isInbound) { return isInbound ? pQueue : pQueueOutbound; }
    const Line& Queue(bool isInbound) const { return isInbound ? pQueue : pQueueOutbound; }
    const std::vector<engine::Ref<PathLogic>>& Slots(bool isInbound) const {
        return isInbound ? pathLogicInboundToWait : pathLogicOutboundToWait;
    }

    Line pQueue, pQueueOutbound;
};

}  // namespace velmora

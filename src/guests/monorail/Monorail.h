#pragma once

#include "world/structures/Facilities.h"

namespace velmora {

class Monorail_Containers;

// The train between two islands. It is bought, tapped and managed like a ride, but has queues of its own and no seats.
// Only the trip from the inbound station needs a start; it stays in `action` until the train is back and empty.
class Monorail : public Facilities {
public:
    engine::Ref<Monorail_Containers> containers;
    engine::Ref<engine::Object> inboundRewardPosition, outboundRewardPosition;

    bool IsFull() const override;
    void PrespawnVisitorInto(Piers& home) override;
    void ReadyToMove();
    void UpdateRewardPosition();
    void ShowRiderCount(size_t riders);

private:
    void Upgrade_Manager_onManagerBought() override;
    engine::Routine PlayRoutine() override;
};

}  // namespace velmora

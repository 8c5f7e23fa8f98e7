#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class Boat;

class IBoatMoveResponse {
public:
    virtual void OnPathChanged() = 0;
    virtual void OnMove() = 0;
    virtual void OnSetDistance(float distance) = 0;

protected:
    ~IBoatMoveResponse() = default;
};

// Follows the route for the boat on its object, segment by segment.
class BoatMove : public engine::Component, public IBoatMoveResponse {
public:
    engine::Ref<Boat> boat;

    // The boat is on another segment, or its segment has changed shape: it goes on from the nearest point.
    void OnPathChanged() override;
    void OnMove() override;
    void OnSetDistance(float distance) override;

private:
    void SwitchPath();
};

}  // namespace velmora

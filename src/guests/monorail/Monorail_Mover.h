#pragma once

#include "platform/motion/Curve.h"
#include "platform/scene/Component.h"

namespace velmora {

// Slides the train along its local z between two stops. Each frame closes a share of the distance left, given by the
// curve, so the train eases into the station.
class Monorail_Mover : public engine::Component {
public:
    static inline engine::Event<> onFinishMoving;

    engine::Ref<engine::Object> objectToMove;
    engine::Ref<engine::Object> headStopDetection, tailStopDetection;  // siblings of the train
    engine::Curve animationCurve;
    float moveDuration = 10;  // the curve is crossed in this many seconds, squared
    float stopDistance = 1;

    // Stands at a station, ready for boarding.
    bool IsStop() const { return isStop; }
    // The current or next trip goes to the head stop.
    bool IsInbound() const { return isInbound; }
    void Move();
    void OnFinishTransfer();

private:
    void Start() override;
    void SetTrainZ(float z);
    engine::Routine Travel();

    engine::RoutineHandle moveRoutine;
    bool isStop = true;
    bool isInbound = true;
};

}  // namespace velmora

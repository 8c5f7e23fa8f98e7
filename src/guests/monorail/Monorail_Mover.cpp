/*
 * Moves the train to the stop its direction names and reports the arrival, but turns round only
 * when OnFinishTransfer tells it that the riders are off.
 */
#include "guests/monorail/Monorail_Mover.h"

namespace velmora {

void Monorail_Mover::Start() {
    SetTrainZ(tailStopDetection->LocalPosition().z);
}

void Monorail_Mover::Move() {
    isStop = false;
    Restart(moveRoutine, Travel());
}

void Monorail_Mover::OnFinishTransfer() {
    isStop = true;
    isInbound = !isInbound;
}

void Monorail_Mover::SetTrainZ(float z) {
    const engine::Vec3 position = objectToMove->LocalPosition();
    objectToMove->SetLocalPosition({position.x, position.y, z});
}

engine::Routine Monorail_Mover::Travel() {
    const engine::Vec3 target = (isInbound ? headStopDetection : tailStopDetection)->LocalPosition();
    float elapsed = 0;
    while (glm::distance(objectToMove->LocalPosition(), target) > stopDistance) {
        elapsed += engine::Time::Delta() / moveDuration;
        // With a moveDuration of 10, one second brings `elapsed` to 0.1 and the curve is read at
        // 0.01. Closing a share of the rest need not land exactly on the stop, hence the
        // stopDistance in the loop's test.
        const float share = animationCurve(elapsed / moveDuration) * engine::Time::Delta();
        SetTrainZ(engine::Lerp(objectToMove->LocalPosition().z, target.z, share));
        co_await engine::NextFrame();
    }
    onFinishMoving();
}

}  // namespace velmora

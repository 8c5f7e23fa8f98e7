/*
 * Drives a pose function from a UIController: an animator holds a resting state, a showing state
 * and a hiding state, and the controller's play trigger moves between them. BumpOnShow is the same
 * machinery with a pose that scales the widget.
 */
#include "scenes/theme/Flash.h"

#include "platform/motion/Animator.h"
#include "platform/motion/Easing.h"
#include "ui/panels/UIController.h"
#include "ui/panels/UIControllerStateMachine.h"

namespace velmora {

UIController& AnimateShowing(const Widget& widget, float seconds, std::function<void(engine::Object&, float)> pose) {
    // Mirrors time, so that at t = 0.25 the pose is the one for 0.75. It holds its own copy of the
    // function, since the animator calls it long after this call returns.
    const auto backwards = [pose](engine::Object& object, float t) { pose(object, 1 - t); };
    widget.Add<engine::Animator>(engine::AnimatorController{
        .states = {{.name = "Rest"},
                   {.name = UIController::kShow, .length = seconds, .pose = pose},
                   {.name = UIController::kHide, .length = seconds, .pose = backwards}},
        .transitions = {{.to = UIController::kShow, .trigger = UIController::kPlay, .when = {{UIController::kIsShow}}},
                        {.to = UIController::kHide, .trigger = UIController::kPlay}}});

    widget.Add<UIControllerStateMachine>();
    auto& controller = widget.Add<UIController>();
    controller.showOnAwake = false;
    controller.onShowTurnOffAnimator = true;
    return controller;
}

UIController& BumpOnShow(const Widget& widget, float growth) {
    // Sets the scale outright rather than multiplying it, so a scale given to the widget
    // beforehand is lost.
    return AnimateShowing(widget, 0.3f, [growth](engine::Object& object, float t) {
        object.SetLocalScale(1 + growth * engine::ease::Arc(t));
    });
}

}  // namespace velmora

#pragma once

#include "platform/scene/Routine.h"

namespace engine {

class Component;

// Resumes waiting routines, in the order in which they began to wait. Game code reaches it through Component.
class Scheduler {
public:
    // The handle names the run before its first step, so that the routine can stop or restart itself at once.
    static void Start(Component& owner, Routine routine, RoutineHandle& handle);
    static void ResumeDue();
    static void ResumeEndOfFrame();
    static void Clear();
    static int RunningCount();
};

}  // namespace engine

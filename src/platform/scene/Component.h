#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/ResetOnShutdown.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace engine {

// One behaviour of an object. When a tree becomes active all its components get Awake, and then all get OnEnable,
// parents before children. Event subscriptions end with the component; its routines end when its object is deactivated.
class Component : public Referable {
public:
    Object& GetObject() const { return *object; }

    // A disabled component still wakes, hears events and runs routines; it gets no Start and no per-frame callbacks.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return isLive; }

    // Runs the routine up to its first wait. On an inactive object it does not run at all.
    RoutineHandle Run(Routine routine);
    void Restart(RoutineHandle& handle, Routine routine);
    void Stop(RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines() { ++routineEpoch; }

    // Among components that wake together, lower goes first.
    int wakeOrder = 0;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only if it woke.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class Stage;
    friend struct RoutineTask;

    struct Ticking {
        bool isWanted = true;
        bool isListed = false;
    };

    // Reaching one of these means that it is not overridden, and takes the component off that list for good.
    virtual void Update() { update.isWanted = false; }
    virtual void LateUpdate() { lateUpdate.isWanted = false; }

    void WakeIfActive();
    void RefreshEnabled();

    Object* object = nullptr;
    std::uint32_t routineEpoch = 0;
    Ticking update;
    Ticking lateUpdate;
    bool enabled = true;
    bool isAwake = false;
    bool isLive = false;
    bool hasStarted = false;
};

}  // namespace engine

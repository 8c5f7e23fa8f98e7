#pragma once

#include <functional>
#include <source_location>
#include <vector>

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

    // A field that the scene must wire, to be checked as the component wakes. Wired does this for its own.
    void Require(const char* field, std::function<bool()> isWired);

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

    struct Requirement {
        const char* field;
        std::function<bool()> isWired;
    };

    void WakeIfActive();
    void CheckWiring() const;
    void RefreshEnabled();

    Object* object = nullptr;
    std::source_location addedAt;
    std::vector<Requirement> requirements;
    std::uint32_t routineEpoch = 0;
    Ticking update;
    Ticking lateUpdate;
    bool enabled = true;
    bool isAwake = false;
    bool isLive = false;
    bool hasStarted = false;
};

// A Ref that the scene must wire. Waking without it fails, naming the field and the layout line that added the
// component, before Awake runs:
//     engine::Wired<engine::Label> amountText{this, "amountText"};
template <class T>
class Wired : public Ref<T> {
public:
    Wired(Component* owner, const char* field) {
        owner->Require(field, [this] { return static_cast<bool>(*this); });
    }
    // A copy is a plain reference, such as one in a list to go through: only the field itself is checked.
    Wired(const Wired& other) : Ref<T>(other) {}
    Wired& operator=(const Wired& other) {
        Ref<T>::operator=(other);
        return *this;
    }
    Wired& operator=(Ref<T> target) {
        Ref<T>::operator=(std::move(target));
        return *this;
    }
};

}  // namespace engine

#include "platform/scene/Component.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Stage.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    if (object) RefreshEnabled();
}

RoutineHandle Component::Run(Routine routine) {
    RoutineHandle handle;
    Restart(handle, std::move(routine));
    return handle;
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    if (object->IsActive()) Scheduler::Start(*this, std::move(routine), handle);
}

void Component::WakeIfActive() {
    if (isAwake || !object->IsActive()) return;
    isAwake = true;
    Guarded(this, [this] { Awake(); });
}

void Component::RefreshEnabled() {
    const bool live = isAwake && enabled && object->IsActive();
    if (live == isLive) return;
    isLive = live;
    if (live) Stage::Enlist(*this);
    Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine

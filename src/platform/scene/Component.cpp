/*
 * Carries a component through waking, enabling and disabling, and starts its routines. Callbacks
 * run guarded, so an exception in one is logged and goes no further. The flags change before the
 * callback they belong to.
 */
#include "platform/scene/Component.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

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

// The old routine stops even if the object is inactive and no new one starts.
void Component::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    if (object->IsActive()) Scheduler::Start(*this, std::move(routine), handle);
}

void Component::Require(const char* field, std::function<bool()> isWired) {
    requirements.push_back({field, std::move(isWired)});
}

void Component::WakeIfActive() {
    if (isAwake || !object->IsActive()) return;
    // Set first, so a component that fails its wiring check or Awake is not woken again.
    isAwake = true;
    Guarded(this, [this] {
        CheckWiring();
        Awake();
    });
}

void Component::CheckWiring() const {
    for (const auto& [field, isWired] : requirements) {
        if (isWired()) continue;
        std::string_view file = addedAt.file_name();
        if (file.empty()) throw std::logic_error(fmt::format("{} is not wired", field));
        // From the project's own folders on, however deep the checkout is.
        for (const std::string_view top : {"/src/", "/tests/", "/tools/", "/bench/"}) {
            // The last match counts: "/w/src/game/src/ui/Hud.cpp" becomes "src/ui/Hud.cpp".
            if (const auto at = file.rfind(top); at != std::string_view::npos) {
                file.remove_prefix(at + 1);
                break;
            }
        }
        throw std::logic_error(fmt::format("{} is not wired by the layout at {}:{}", field, file, addedAt.line()));
    }
}

void Component::RefreshEnabled() {
    const bool live = isAwake && enabled && object->IsActive();
    // Without a change nothing is called, so OnEnable and OnDisable strictly alternate.
    if (live == isLive) return;
    isLive = live;
    if (live) Stage::Enlist(*this);
    Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine

/*
 * Runs the scene frame by frame and keeps the lists that say which components are due a call.
 * Enlist fills those lists, and RunFrame moves the clock and then works through them in a fixed
 * order, ending with destruction. The lists hold Ref handles that are tested before use, because
 * an object may die while still listed. Callbacks may enlist, defer or doom more while a list is
 * being worked through, so the loops either take the whole batch out first or go by index.
 */
#include "platform/scene/Stage.h"

#include <deque>

#include "platform/scene/Component.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Scheduler.h"

namespace engine {
namespace {

struct Deferred {
    std::uint64_t requestFrame;
    std::function<void()> callback;
};

std::vector<Ref<Component>> newcomers;
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> lateUpdating;
std::vector<Ref<Object>> doomed;
std::deque<Deferred> deferred;

// A local static exists from the first call, so a ResetOnShutdown in any file can register during
// static initialisation, whichever file is initialised first.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

void RunHook(const std::function<void()>& hook) {
    if (hook) Guarded(nullptr, hook);
}

}  // namespace

void ResetOnShutdown::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

// Never freed: components must not be torn down by static destructors, after the things they use are gone.
Object& Stage::Root() {
    static Object* const root = [] {
        Object* object = Object::Make("Scene").release();
        object->active = true;
        return object;
    }();
    return *root;
}

void Stage::RunFrame(float realSeconds, const FrameHooks& hooks) {
    // The clock moves before any hook, so the whole frame sees the same times. With a scale of
    // 0.5, a frame of 0.02 real seconds has a delta of 0.01. A scale set during the frame counts
    // from the next one.
    ++Time::frame;
    Time::realDelta = realSeconds;
    Time::delta = realSeconds * Time::scale;
    Time::real += Time::realDelta;
    Time::now += Time::delta;

    RunHook(hooks.input);
    RunDeferred();
    RunHook(hooks.services);
    StartNewcomers();
    Tick<&Component::update, &Component::Update>(updating);
    Scheduler::ResumeDue();
    // Starts what Update and the routines have just woken. Tick passes over components that have
    // not started, so without this their first LateUpdate would slip to the next frame.
    StartNewcomers();
    Tick<&Component::lateUpdate, &Component::LateUpdate>(lateUpdating);
    RunHook(hooks.layout);
    RunHook(hooks.draw);
    Scheduler::ResumeEndOfFrame();
    DestroyDoomed();
}

void Stage::Enlist(Component& component) {
    if (!component.hasStarted) newcomers.emplace_back(component);
    const auto join = [&](Component::Ticking& ticking, std::vector<Ref<Component>>& list) {
        // The exchange keeps a component from being listed twice, and is reached only if the tick
        // is wanted.
        if (ticking.isWanted && !std::exchange(ticking.isListed, true)) list.emplace_back(component);
    };
    join(component.update, updating);
    join(component.lateUpdate, lateUpdating);
}

void Stage::StartNewcomers() {
    // Start may wake further components. They land in the emptied list and are started by the next
    // round of this same call.
    while (!newcomers.empty()) {
        for (const Ref<Component>& component : std::exchange(newcomers, {})) {
            // The exchange comes last, so a component that is not live keeps hasStarted false and
            // can be enlisted again. A second entry for the same component does nothing.
            if (!component || !component->isLive || std::exchange(component->hasStarted, true)) continue;
            Guarded(component.Get(), [&] { component->Start(); });
        }
    }
}

template <auto ticking, auto callback>
void Stage::Tick(std::vector<Ref<Component>>& list) {
    bool hasLeavers = false;
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may enable other components, which grows the list.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->isLive && (component->*ticking).isWanted) {
            if (component->hasStarted) Guarded(component, [component] { (component->*callback)(); });
            continue;
        }
        // Clearing the flag lets Enlist append the component again later. The slot is only emptied
        // here, since erasing it would shift the entries still to come.
        if (component) (component->*ticking).isListed = false;
        list[i] = nullptr;
        hasLeavers = true;
    }
    if (hasLeavers) std::erase(list, nullptr);
}

void Stage::Defer(std::function<void()> callback) {
    deferred.push_back({Time::frame, std::move(callback)});
}

void Stage::Defer(const Referable* owner, std::function<void()> callback) {
    Defer([alive = Ref<const Referable>(owner), callback = std::move(callback)] {
        if (alive) Guarded(alive.Get(), callback);
    });
}

void Stage::RunDeferred() {
    // Requests queue in frame order, so the first one that is too new ends the loop. A callback
    // deferred in frame 7 runs in frame 8, and whatever it defers itself waits for frame 9.
    while (!deferred.empty() && deferred.front().requestFrame < Time::frame) {
        // Repeated for each callback, because the one before may have woken components.
        StartNewcomers();
        const auto callback = std::move(deferred.front().callback);
        deferred.pop_front();
        RunHook(callback);
    }
}

void Stage::DestroyAtEndOfFrame(Object& object) {
    doomed.emplace_back(object);
}

void Stage::DestroyDoomed() {
    // OnDestroy may doom more objects, so this repeats until none are left.
    while (!doomed.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed, {})) {
            if (object && object->parent) DestroyNow(*object);
        }
    }
}

// Every OnDestroy of the tree runs while the whole tree is still there.
void Stage::DestroyNow(Object& object) {
    object.SetActive(false);
    for (Component* component : object.GetAllInChildren<Component>(true)) {
        if (component->isAwake) Guarded(component, [component] { component->OnDestroy(); });
    }
    // Collected afresh, since the OnDestroy calls may have changed the tree.
    for (Component* component : object.GetAllInChildren<Component>(true)) component->Expire();
    object.Detach();
}

void Stage::KeepAcrossScenes(Object& object) {
    object.SetParent(Root());
    object.outlivesScene = true;
}

void Stage::ClearScene() {
    for (const auto& top : Root().children) {
        if (!top->outlivesScene) top->Destroy();
    }
    DestroyDoomed();
}

template <class Message>
void Stage::Broadcast(Message message) {
    for (Component* component : Root().GetAllInChildren<Component>()) {
        if (component->isAwake) Guarded(component, [&] { message(*component); });
    }
}

void Stage::SendPause(bool isPaused) {
    Broadcast([isPaused](Component& component) { component.OnAppPause(isPaused); });
}

void Stage::SendFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& component) { component.OnAppFocus(hasFocus); });
}

void Stage::SendQuit() {
    Broadcast([](Component& component) { component.OnAppQuit(); });
}

void Stage::Shutdown() {
    // OnDestroy may put new objects under the root, hence the loop. The lists are cleared only
    // after it, because those calls can still add to them.
    while (Root().ChildCount() > 0) {
        Root().DestroyChildren();
        DestroyDoomed();
    }
    Scheduler::Clear();
    deferred.clear();
    newcomers.clear();
    updating.clear();
    lateUpdating.clear();
    for (const auto& reset : Resets()) reset();

    Time::frame = 0;
    Time::delta = Time::realDelta = 0;
    Time::now = Time::real = 0;
    Time::scale = 1;
}

}  // namespace engine

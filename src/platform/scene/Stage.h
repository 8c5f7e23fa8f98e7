#pragma once

#include <functional>

#include "platform/scene/Object.h"

namespace engine {

// The steps of a frame that belong to the other layers of the platform. Any may be empty.
struct FrameHooks {
    std::function<void()> input;
    std::function<void()> services;
    std::function<void()> layout;
    std::function<void()> draw;
};

// The running scene and its frame: input, finished loads and service callbacks, Start, Update, routines, LateUpdate,
// layout, drawing, end-of-frame routines, destruction. Everything happens on one thread.
class Stage {
public:
    // Always active: whatever is put under it wakes.
    static Object& Root();

    static void RunFrame(float realSeconds, const FrameHooks& hooks = {});

    // Runs the callback early in a later frame, in request order, after newly woken components have started.
    // With an owner, not if the owner has died by then.
    static void Defer(std::function<void()> callback);
    static void Defer(const Referable* owner, std::function<void()> callback);

    // Moves the object directly under the root, where scene changes leave it alone.
    static void KeepAcrossScenes(Object& object);
    // Destroys the rest at once: only between callbacks, as a scene change does.
    static void ClearScene();

    // Heard by every component that has woken and whose object is active.
    static void SendPause(bool isPaused);
    static void SendFocus(bool hasFocus);
    static void SendQuit();

    // Destroys everything and puts the clock and every ResetOnShutdown back to the start.
    static void Shutdown();

private:
    friend class Component;
    friend class Object;

    static void Enlist(Component& component);
    static void DestroyAtEndOfFrame(Object& object);

    static void StartNewcomers();
    static void RunDeferred();
    static void DestroyDoomed();
    static void DestroyNow(Object& object);
    template <auto ticking, auto callback>
    static void Tick(std::vector<Ref<Component>>& list);
    template <class Message>
    static void Broadcast(Message message);
};

}  // namespace engine

#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineTask;

// What a suspended routine is waiting for. Made by NextFrame, EndOfFrame, Seconds, RealSeconds and Until.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

    bool await_ready() const { return kind == Kind::Condition && test(captures); }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const {}

    Kind kind = Kind::NextFrame;
    double deadline = 0;
    bool (*test)(const void*) = nullptr;
    alignas(void*) std::byte captures[48]{};
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// Both wait at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

// Tested at once and then once a frame.
template <class Condition>
Wait Until(Condition condition) {
    // g++ 12 destroys a lambda's by-value captures twice when the lambda stands inside a co_await expression.
    static_assert(std::is_trivially_copyable_v<Condition>, "capture `this`, numbers or references only");
    static_assert(sizeof(Condition) <= sizeof(Wait::captures) && alignof(Condition) <= alignof(void*));
    Wait wait{Wait::Kind::Condition};
    wait.test = [](const void* captures) { return static_cast<bool>((*static_cast<const Condition*>(captures))()); };
    new (wait.captures) Condition(condition);
    return wait;
}

// The return type of a timed routine: a member function that takes its arguments by value, never a lambda.
// It does nothing until a component runs it, or another routine awaits it as one of its own steps.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception();

        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

// Names one run of a routine. It tests true from the start of that run until it ends or is stopped.
class RoutineHandle {
public:
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Scheduler;

    std::weak_ptr<RoutineTask> task;
};

}  // namespace engine

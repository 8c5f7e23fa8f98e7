#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/scene/Ref.h"

namespace engine {

// The part of an event that does not depend on its arguments. Handlers belong to one event: a copy starts with none,
// and assigning to a value that holds an event keeps that value's listeners.
class EventBase {
public:
    EventBase() = default;
    // An event that something clears while the game runs: while isOpen is false a subscription would be lost, so it
    // fails at once with that reason.
    EventBase(const bool& isOpen, const char* refusal) : isOpen(&isOpen), refusal(refusal) {}
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    void RemoveAll(const Referable* owner);
    void Clear() { handlers.reset(); }
    bool HasHandlers() const;

    // Subscriptions whose owner is alive, over all events.
    static int LiveHandlerCount();

protected:
    using Call = std::function<void(void* arguments)>;
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    void Subscribe(const Referable* owner, const MethodKey& method, Call call);
    void Unsubscribe(const Referable* owner, const MethodKey& method);
    void Dispatch(void* arguments) const;

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    Handlers& EditableHandlers();

    std::shared_ptr<Handlers> handlers;
    const bool* isOpen = nullptr;
    const char* refusal = nullptr;
};

// Calls its handlers in order, over the list as it stood when the raise began, skipping owners that have died.
// A subscription ends with its owner. A handler takes either all of the event's arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::EventBase;
    Event() = default;

    // Add(this, &TipJar::OnWorldSpawned) or Add(this, [this](World& world) { ... }).
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Subscribe(owner, KeyOf(handler), [owner, handler](void* arguments) { Invoke(arguments, handler, owner); });
        } else {
            Subscribe(owner, {}, [handler](void* arguments) mutable { Invoke(arguments, handler); });
        }
    }

    // With no owner the handler stays until the event is cleared or gone: not for static events.
    template <class Handler>
    void Add(Handler handler) {
        Add(static_cast<const Referable*>(nullptr), std::move(handler));
    }

    // Removes one subscription of that method, the latest.
    template <class Method>
    void Remove(const Referable* owner, Method method) {
        Unsubscribe(owner, KeyOf(method));
    }

    void Raise(Args... args) const {
        Arguments arguments(args...);
        Dispatch(&arguments);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Handler, class... Self>
    static void Invoke(void* arguments, Handler& handler, Self... self) {
        if constexpr (std::is_invocable_v<Handler&, Self..., Args&...>) {
            std::apply([&](auto&... args) { std::invoke(handler, self..., args...); },
                       *static_cast<Arguments*>(arguments));
        } else {
            std::invoke(handler, self...);
        }
    }
};

}  // namespace engine

/*
 * Keeps an event's subscriptions and calls them in order. The list is shared with any raise in
 * progress and copied on edit, so handlers may subscribe, unsubscribe or clear while they are
 * being called. Dead owners' handlers are skipped at once, but swept out only at the next edit.
 */
#include "platform/scene/Event.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Guard.h"

namespace engine {

// Every handler is linked into one chain so that leaks can be counted.
struct EventBase::Handler {
    Handler(const Referable* owner, const MethodKey& method, Call call)
        : owner(owner), isOwned(owner != nullptr), method(method), call(std::move(call)), next(first) {
        if (next) next->previous = this;
        first = this;
    }
    // The neighbours in the chain point at this very address, so a handler can be neither copied
    // nor moved.
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;
    ~Handler() {
        (previous ? previous->next : first) = next;
        if (next) next->previous = previous;
    }

    // The flag tells a handler that never had an owner, which stays live, from one whose owner has
    // died.
    bool IsLive() const { return !isOwned || owner; }

    static inline Handler* first = nullptr;

    Ref<const Referable> owner;
    bool isOwned;
    MethodKey method;
    Call call;
    Handler* previous = nullptr;
    Handler* next;
};

// A raise in progress shares the list, so an edit made meanwhile goes to a copy.
EventBase::Handlers& EventBase::EditableHandlers() {
    if (!handlers) {
        handlers = std::make_shared<Handlers>();
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<Handlers>(*handlers);
    }
    std::erase_if(*handlers, [](const auto& handler) { return !handler->IsLive(); });
    return *handlers;
}

void EventBase::Subscribe(const Referable* owner, const MethodKey& method, Call call) {
    if (isOpen && !*isOpen) throw std::logic_error(refusal);
    EditableHandlers().push_back(std::make_shared<Handler>(owner, method, std::move(call)));
}

void EventBase::Unsubscribe(const Referable* owner, const MethodKey& method) {
    if (!handlers) return;
    Handlers& list = EditableHandlers();
    // Searched from the back, so of A, B, A the last A goes. A reverse iterator's base is one
    // place further on, hence the step before it.
    const auto latest = std::find_if(list.rbegin(), list.rend(), [&](const auto& handler) {
        return handler->owner == owner && handler->method == method;
    });
    if (latest != list.rend()) list.erase(std::next(latest).base());
}

void EventBase::RemoveAll(const Referable* owner) {
    if (!handlers) return;
    std::erase_if(EditableHandlers(), [owner](const auto& handler) { return handler->owner == owner; });
}

bool EventBase::HasHandlers() const {
    return handlers && std::ranges::any_of(*handlers, &Handler::IsLive);
}

void EventBase::Dispatch(void* arguments) const {
    // Holding the list makes its use count exceed 1, which is what sends edits to a copy. A
    // handler removed during the raise is therefore still called in it, unless its owner has died.
    const std::shared_ptr<const Handlers> snapshot = handlers;
    if (!snapshot) return;
    for (const auto& handler : *snapshot) {
        if (handler->IsLive()) Guarded(handler->owner.Get(), [&] { handler->call(arguments); });
    }
}

int EventBase::LiveHandlerCount() {
    int count = 0;
    for (const Handler* handler = Handler::first; handler; handler = handler->next) count += handler->IsLive();
    return count;
}

}  // namespace engine

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

template <class T>
class Ref;

// Base of everything that a Ref can point at, and so of everything that can own an event subscription.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    bool IsAlive() const { return anchor->alive; }

protected:
    // From here on every Ref to this tests false, although the memory is still there.
    void Expire() { anchor->alive = false; }

private:
    template <class T>
    friend class Ref;

    struct Anchor {
        std::uint32_t holders = 1;
        bool alive = true;
    };

    static void Release(Anchor* anchor);
    [[noreturn]] static void ThrowEmpty();

    Anchor* anchor = new Anchor;
};

// A weak reference: it tests false once its target is destroyed, and following it then throws instead of crashing.
// T may be only forward-declared wherever the Ref is merely stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // A live target holds its own anchor, which the analyzer cannot tell when it follows a Ref's release alone.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete)
    Ref(T* target) : Ref(target, target ? static_cast<const Referable*>(target)->anchor : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : Ref(other.target, other.anchor) {}
    Ref(Ref&& other) noexcept
        : target(std::exchange(other.target, nullptr)), anchor(std::exchange(other.anchor, nullptr)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    ~Ref() {
        if (anchor) Referable::Release(anchor);
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(anchor, other.anchor);
        return *this;
    }

    T* Get() const { return anchor && anchor->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) Referable::ThrowEmpty();
        return target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    Ref(T* target, Referable::Anchor* anchor) : target(target), anchor(anchor) {
        if (anchor) ++anchor->holders;
    }

    T* target = nullptr;
    Referable::Anchor* anchor = nullptr;
};

}  // namespace engine

#include "guests/visitors/EntitySystem.h"

#include "guests/visitors/Visitor.h"
#include "platform/scene/Guard.h"

namespace velmora {
namespace {

constexpr size_t kLookAhead = 4;
constexpr size_t kCacheLine = 64;

template <class T>
void Prefetch(const T* thing) {
    if (!thing) return;
    for (size_t at = 0; at < sizeof(T); at += kCacheLine) __builtin_prefetch(reinterpret_cast<const char*>(thing) + at);
}

// A large crowd does not fit in the cache, so a guest is sent for shortly before its turn, and then what it points at.
void PrefetchAhead(const std::vector<const Visitor*>& crowd, size_t turn) {
    if (turn + 2 * kLookAhead >= crowd.size()) return;
    Prefetch(crowd[turn + 2 * kLookAhead]);
    const Visitor& soon = *crowd[turn + kLookAhead];
    Prefetch(&soon.GetObject());
    Prefetch(soon.model.Get());
    Prefetch(soon.shadow.Get());
}

}  // namespace

void EntitySystem::Update() {
    std::vector<const Visitor*> crowd;
    crowd.reserve(Visitor::all.Size());
    Visitor::all.ForEach([&](const Visitor& visitor) { crowd.push_back(&visitor); });

    size_t turn = 0;
    Visitor::all.ForEach([&](Visitor& visitor) {
        PrefetchAhead(crowd, turn++);
        if (!visitor.isActive) return;
        engine::Guarded(&visitor, [&] {
            visitor.FitShadowToHop();
            visitor.EntityUpdate();
        });
    });
}

}  // namespace velmora

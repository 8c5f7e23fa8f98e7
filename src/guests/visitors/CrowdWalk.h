#pragma once

#include <vector>

#include "platform/scene/Roster.h"

namespace velmora {

// Inlined by force: a compiler takes a call that only prefetches for one that does nothing, and drops it.
template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* thing) {
    constexpr size_t kCacheLine = 64;
    for (size_t at = 0; thing && at < sizeof(T); at += kCacheLine) {
        __builtin_prefetch(reinterpret_cast<const char*>(thing) + at);
    }
}

// Roster::ForEach for a crowd too large for the cache. Each member is sent for shortly before its turn, and after it
// the things that `partsOf` says its visit will touch.
template <class T>
void WalkCrowd(engine::Roster<T>& roster, const auto& partsOf, const auto& visit) {
    constexpr size_t kLookAhead = 4;
    std::vector<const T*> crowd;
    crowd.reserve(roster.Size());
    roster.ForEach([&](const T& member) { crowd.push_back(&member); });

    size_t soon = kLookAhead;
    roster.ForEach([&](T& member) {
        if (soon + kLookAhead < crowd.size()) {
            Prefetch(crowd[soon + kLookAhead]);
            for (const auto* part : partsOf(*crowd[soon++])) Prefetch(part);
        }
        visit(member);
    });
}

}  // namespace velmora

/*
 * Helpers for handling a group of objects at once. ChildrenOf takes a snapshot of the direct
 * children: grandchildren are left out, and children added or removed later do not change the
 * list.
 */
#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace velmora {

inline std::vector<engine::Ref<engine::Object>> ChildrenOf(const engine::Object& parent) {
    std::vector<engine::Ref<engine::Object>> children;
    for (const auto& child : parent.Children()) children.emplace_back(*child);
    return children;
}

// Skips the entries that are empty or destroyed.
inline void SetAllActive(const std::vector<engine::Ref<engine::Object>>& objects, bool isActive) {
    for (const auto& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

}  // namespace velmora

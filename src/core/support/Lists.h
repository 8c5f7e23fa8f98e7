#pragma once

#include <algorithm>

namespace velmora {

// The first entry of `list` whose `field` equals `key`, or null. A list of shared entries gives a share in the entry;
// a list of values gives a pointer that holds until the list next grows.
template <class List, class Field, class Key>
auto FindBy(List& list, Field field, const Key& key) {
    const auto found = std::ranges::find(list, key, field);
    if constexpr (requires { found->get(); }) {
        return found == list.end() ? nullptr : *found;
    } else {
        return found == list.end() ? nullptr : &*found;
    }
}

// Removes the entry that FindBy would find.
template <class List, class Field, class Key>
void RemoveBy(List& list, Field field, const Key& key) {
    if (const auto found = std::ranges::find(list, key, field); found != list.end()) list.erase(found);
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

template <class List, class Value>
void AddOnce(List& list, const Value& value) {
    if (!Contains(list, value)) list.emplace_back(value);
}

}  // namespace velmora

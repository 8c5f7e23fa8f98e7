#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Record;
}

namespace velmora {

// A design table. Rows are shared, so whoever holds one keeps it valid while an import replaces the table.
template <class T>
using Rows = std::vector<std::shared_ptr<T>>;

// The first row, in table order, whose `field` equals `key`; null when there is none.
template <class T, class Field, class Key>
std::shared_ptr<T> FindRow(const Rows<T>& rows, Field field, const Key& key) {
    for (const auto& row : rows) {
        if (std::invoke(field, *row) == key) return row;
    }
    return nullptr;
}

// The base of every design row that the player sees by name and picture. Its texts are the terms "<uid>_NAME" and
// "<uid>_DESC"; the workbook's own texts stand in for a missing term.
struct ObjectData {
    std::string icon;  // a sprite key
    std::string displayName;
    std::string uniqueID;
    std::string description;

    std::string m_displayName() const;
    std::string m_descriptionKey() const { return uniqueID + "_DESC"; }
    std::string m_description() const;

    void Fields(engine::Record& r);
};

}  // namespace velmora

#pragma once

namespace velmora {

// How rare a staff member or a loot box is.
struct RarityType {
    enum class Type { common, rare, epic, legendary };
};

}  // namespace velmora

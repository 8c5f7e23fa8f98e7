#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace velmora {

// The names of a design enumeration's values, by value, as the workbook, terms and analytics spell them.
// EnumNames.cpp lists the enumerations that have names.
template <class Enum>
std::span<const std::string_view> EnumNames();

template <class Enum>
std::string_view NameOf(Enum value) {
    const auto names = EnumNames<Enum>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace velmora

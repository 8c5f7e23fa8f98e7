#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers as text, the same in every locale. Halves round away from zero and there is no "-0".
//   "G4", "G3", ...  at most that many significant digits, no trailing zeros; "1.235E+04" when they do not suffice
//   "G" or ""        the same with 7 digits for a float and 15 for a double
//   "f0", "f1", ...  exactly that many decimals
std::string FormatNumber(float value, std::string_view format = "G");
std::string FormatNumber(double value, std::string_view format = "G");

// The whole text, apart from spaces around it, must be one finite number that fits the type.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

// What std::string lacks. Case is changed for ASCII letters only, the same in every locale.

namespace engine {

// Without the spaces, tabs and line ends around it.
std::string_view Trimmed(std::string_view text);
std::string Lowered(std::string_view text);
std::string InCapitals(std::string_view text);
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace engine

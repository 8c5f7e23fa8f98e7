#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Free-form JSON, for texts that have no record. Sources that use it include <nlohmann/json.hpp> themselves.
using Json = nlohmann::ordered_json;

// Safe for any text: one that is damaged, or nested too deeply to copy, gives a value that `is_discarded()`.
Json ParseJson(std::string_view text);

// Never throws: bytes that are not UTF-8 are replaced. A negative indent writes one line.
std::string JsonText(const Json& value, int indent = -1);

}  // namespace engine

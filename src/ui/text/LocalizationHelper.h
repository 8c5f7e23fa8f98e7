#pragma once

#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace velmora {

// For terms that may have no translation.
class LocalizationHelper {
public:
    static std::string GetTerm(std::string_view term, std::string_view defaultText);
    // False, with the label left as it was, when the term has no text.
    static bool SetTerm(engine::Label& comp, std::string_view term);
};

class ReplaceLocalizationParams {
public:
    static void ReplaceParams(engine::Label& lpm, std::string_view paramName, std::string_view replaceString);
};

}  // namespace velmora

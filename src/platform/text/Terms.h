#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Event.h"

namespace engine {

// The value of one "{[NAME]}" in a term: a text, or an integer written in decimal.
struct TermParam {
    TermParam(std::string_view name, std::string_view value) : name(name), value(value) {}
    template <std::integral T>
    TermParam(std::string_view name, T value) : name(name), value(std::to_string(value)) {}

    std::string name;
    std::string value;
};
using TermParams = std::vector<TermParam>;

struct Language {
    std::string_view name;        // "Spanish": what code and the preferences call it
    std::string_view code;        // "es": its folder under terms/
    std::string_view nativeName;  // "Español": what its speakers look for in a list
};

// The term in the current language. A missing term is empty text, and is noted in Terms::Missing().
std::string Term(std::string_view key, const TermParams& params = {});

// Every text the player reads, from the flat JSON objects in terms/<code>/ in the assets. The chosen language is
// remembered in the preferences.
class Terms {
public:
    static inline Event<> onLanguageChanged;

    // Whether the term has a text that is not empty. For terms that may be absent: it notes nothing as missing.
    static bool Has(std::string_view key);
    // Replaces each "{[NAME]}" that has a value; others stay as they are.
    static std::string Fill(std::string_view text, const TermParams& params);

    static std::span<const Language> Languages();
    static bool HasLanguage(std::string_view name);
    static const Language& Current();
    // Selects, remembers and announces the language. False, with nothing changed, for an unknown name.
    static bool SetLanguage(std::string_view name);
    // The remembered name; empty when the player has none yet.
    static std::string StoredLanguage();
    // The name of the device's language, or its bare code ("fr") when the game does not have it.
    static std::string DeviceLanguage();

    // Keys asked for since Load that had no term.
    static const std::set<std::string>& Missing();
    // Starts over in the remembered language, or English.
    static void Load();
};

}  // namespace engine

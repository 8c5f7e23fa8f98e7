/*
 * Looks up texts by key in one table for the current language, which is read from JSON files when
 * a lookup first needs it. Term passes what it finds through Fill to put in the parameters, and
 * notes the keys that have no entry. Load and a change of language drop the table, so the next
 * lookup reads again. The current language, the table and the missing keys are shared by all
 * callers.
 */
#include "platform/text/Terms.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"

namespace engine {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kLanguageKey = "language";
constexpr std::array kLanguages{
    Language{"English", "en", "English"},
    Language{"Spanish", "es", "Español"},
};

const Language* current = &kLanguages.front();
std::optional<Table> table;
std::set<std::string> missing;

// Searches by whichever field is given. The result points into kLanguages, so two pointers are
// equal exactly when the language is the same.
const Language* FindLanguage(std::string_view Language::* field, std::string_view value) {
    const auto found = std::ranges::find(kLanguages, value, field);
    return found == kLanguages.end() ? nullptr : &*found;
}

Table ReadTable(const Language& language) {
    Table terms;
    for (const auto& file : Files::List(Files::AssetPath("terms") / language.code, ".json")) {
        const Json entries = ParseJson(Files::Read(file).value_or(""));
        if (!entries.is_object()) {
            Log::Error("The terms in {} are not one JSON object.", file.string());
            continue;
        }
        for (const auto& [key, text] : entries.items()) {
            // Values that are not text are skipped. When two files share a key, the one read later
            // wins.
            if (text.is_string()) terms[key] = text.get<std::string>();
        }
    }
    return terms;
}

// The pointer leads into the table, so it must not be kept beyond the next Load or change of
// language.
const std::string* Find(std::string_view key) {
    if (!table) table = ReadTable(*current);
    const auto term = table->find(key);
    return term == table->end() ? nullptr : &term->second;
}

}  // namespace

std::string Term(std::string_view key, const TermParams& params) {
    if (const std::string* text = Find(key)) return Terms::Fill(*text, params);
    if (!key.empty()) missing.emplace(key);
    return {};
}

bool Terms::Has(std::string_view key) {
    const std::string* text = Find(key);
    return text && !text->empty();
}

std::string Terms::Fill(std::string_view text, const TermParams& params) {
    std::string filled;
    for (;;) {
        const auto open = text.find("{[");
        // Without an opening mark the search starts at npos and fails too, so one test covers both
        // marks. In "Hi {[NAME]}!" open is 3 and close is 9, the name is the 4 characters from 5,
        // and "!" remains.
        const auto close = text.find("]}", open);
        if (close == std::string_view::npos) return filled.append(text);

        const auto param = std::ranges::find(params, text.substr(open + 2, close - open - 2), &TermParam::name);
        if (param == params.end()) {
            filled.append(text.substr(0, close + 2));
        } else {
            // Only the template is searched, so marks inside a value are not filled in turn.
            filled.append(text.substr(0, open)).append(param->value);
        }
        text.remove_prefix(close + 2);
    }
}

std::span<const Language> Terms::Languages() {
    return kLanguages;
}

bool Terms::HasLanguage(std::string_view name) {
    return FindLanguage(&Language::name, name) != nullptr;
}

const Language& Terms::Current() {
    return *current;
}

bool Terms::SetLanguage(std::string_view name) {
    const Language* language = FindLanguage(&Language::name, name);
    if (!language) return false;

    // Stored even if the language is already current, so that choosing the default is remembered
    // as well.
    Preferences::SetString(kLanguageKey, name);
    if (language != current) {
        current = language;
        // Dropped before the event, so that listeners who look up terms get the new language.
        table.reset();
        onLanguageChanged();
    }
    return true;
}

std::string Terms::StoredLanguage() {
    return Preferences::GetString(kLanguageKey);
}

std::string Terms::DeviceLanguage() {
    const Language* language = FindLanguage(&Language::code, Device::languageCode);
    return language ? std::string(language->name) : Device::languageCode;
}

const std::set<std::string>& Terms::Missing() {
    return missing;
}

void Terms::Load() {
    const Language* stored = FindLanguage(&Language::name, StoredLanguage());
    current = stored ? stored : &kLanguages.front();
    table.reset();
    missing.clear();
}

}  // namespace engine

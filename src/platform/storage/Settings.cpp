/*
 * Keeps the settings as one JSON tree that the getters share. A getter has Find walk the tree
 * along the dotted key, then checks the type of what it found before converting it. Load replaces
 * the whole tree, so Override has to come after it to have an effect.
 */
#include "platform/storage/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/host/StartupError.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/text/Numbers.h"

namespace engine {
namespace {

Json root = Json::object();

Json ReadObject(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) throw StartupError(fmt::format("Cannot read the settings file {}. Check the path.", file.string()));
    Json settings = ParseJson(*text);
    if (!settings.is_object()) {
        throw StartupError(fmt::format("The settings file {} is not one JSON object. Correct it.", file.string()));
    }
    return settings;
}

const Json* Child(const Json& parent, std::string_view name) {
    if (parent.is_array()) {
        const auto index = ParseInt(name);
        return index && *index >= 0 && *index < std::ssize(parent) ? &parent[*index] : nullptr;
    }
    // In a text or a number find gives end, so a path that runs on past a plain value is absent.
    const auto member = parent.find(name);
    return member == parent.end() ? nullptr : &*member;
}

// A null value when the key is absent.
const Json& Find(std::string_view key) {
    // Static, because callers get a reference that must outlive this call.
    static const Json kAbsent;
    const Json* node = &root;
    while (node && !key.empty()) {
        const std::string_view name = key.substr(0, key.find('.'));
        node = Child(*node, name);
        // The last name has no dot after it, hence the min: "mail.url" loses 5 characters, then 3,
        // and the empty rest ends the loop.
        key.remove_prefix(std::min(name.size() + 1, key.size()));
    }
    return node ? *node : kAbsent;
}

}  // namespace

bool Settings::Has(std::string_view key) {
    // A key that is present but set to null counts as absent.
    return !Find(key).is_null();
}

std::string Settings::Text(std::string_view key, std::string_view fallback) {
    const Json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

double Settings::Number(std::string_view key, double fallback) {
    const Json& value = Find(key);
    return value.is_number() ? value.get<double>() : fallback;
}

bool Settings::Flag(std::string_view key, bool fallback) {
    const Json& value = Find(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

std::vector<std::string> Settings::Texts(std::string_view key) {
    std::vector<std::string> texts;
    // An absent key gives null, which has no elements; a lone text is iterated as its own single
    // element.
    for (const Json& element : Find(key)) {
        if (element.is_string()) texts.push_back(element.get<std::string>());
    }
    return texts;
}

int Settings::Count(std::string_view key) {
    const Json& value = Find(key);
    return value.is_array() ? static_cast<int>(value.size()) : 0;
}

void Settings::Load() {
    // ReadObject throws before the assignment, so a failed load leaves the earlier settings in
    // place.
    root = ReadObject(Files::AssetPath("settings.json"));
}

void Settings::Override(const std::filesystem::path& file) {
    // A merge patch joins objects key by key, but replaces a list as a whole and removes a key
    // whose new value is null.
    root.merge_patch(ReadObject(file));
}

}  // namespace engine

#include "platform/storage/Preferences.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/host/StartupError.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace engine {
namespace {

Json values = Json::object();
std::filesystem::path file;
bool hasChanges = false;

void Set(std::string_view key, Json value) {
    Json& stored = values[std::string(key)];
    if (stored == value) return;
    stored = std::move(value);
    hasChanges = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto value = values.find(key);
    return value != values.end() && value->is_number_integer() ? value->get<int>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto value = values.find(key);
    return value != values.end() && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) hasChanges = true;
}

void Preferences::DeleteAll() {
    values = Json::object();
    hasChanges = true;
}

bool Preferences::Flush() {
    if (!hasChanges || file.empty()) return true;
    hasChanges = !Files::Write(file, JsonText(values, 2) + '\n');
    return !hasChanges;
}

void Preferences::Open() {
    Close();
    const auto path = Files::DataPath("prefs.json");
    if (std::filesystem::exists(path)) {
        const auto text = Files::Read(path);
        if (!text) throw StartupError(fmt::format("Cannot read {}. Check its permissions.", path.string()));

        if (Json stored = ParseJson(*text); stored.is_object()) {
            values = std::move(stored);
        } else if (const auto kept = Files::SetAside(path)) {
            Log::Warning("{} is damaged. It was kept as {}, and the game starts afresh.", path.string(),
                         kept->filename().string());
        } else {
            throw StartupError(fmt::format("{} is damaged and cannot be set aside. Move it away.", path.string()));
        }
    }
    file = path;
}

void Preferences::Close() {
    values = Json::object();
    file.clear();
    hasChanges = false;
}

}  // namespace engine

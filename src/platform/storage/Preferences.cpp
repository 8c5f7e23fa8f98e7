#include "platform/storage/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/host/StartupError.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Far more than any game's preferences, and little enough to read at a start. Nothing larger is written either.
constexpr std::uintmax_t kMaxBytes = std::uintmax_t{16} << 20;

Json values = Json::object();
fs::path file;
std::optional<fs::path> setAside;
bool hasChanges = false;

// Throws, saying why and what to do, unless the file is one to read.
void RequireReadable(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error)
        throw StartupError(fmt::format("Cannot read {} ({}). Check its permissions.", path.string(), error.message()));
    if (status.type() != fs::file_type::regular) {
        throw StartupError(fmt::format("{} is {}, not the game's preferences. Move it away.", path.string(),
                                       Files::KindOf(status.type())));
    }
    // What a link names is elsewhere, and the first flush would replace the link with the game's own file.
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        throw StartupError(fmt::format("{} is a link, not the game's preferences. Move it away.", path.string()));
    }
    if (const auto size = fs::file_size(path, error); !error && size > kMaxBytes) {
        throw StartupError(
            fmt::format("{} is {} MB, far more than the game's preferences. Move it away.", path.string(), size >> 20));
    }
}

// Whether the value is written back in no more bytes than it was read in. Texts and integers are: their escapes and
// signs only shorten. A number with a fraction or an exponent may come back more than four times as long (1e15 as
// 1000000000000000.0), and the game keeps none: it reads only texts and integers.
bool IsWrittenAsRead(const Json& value) {
    if (value.is_number_float()) return false;
    if (!value.is_structured()) return true;
    return std::ranges::all_of(value, [](const Json& inner) { return IsWrittenAsRead(inner); });
}

// Leaves out the values that the game cannot read, when what was read would otherwise be written back larger than a
// start reads it, and keeps the file as it was. Nothing else can make it outgrow that: the form written is a line.
void KeepWithinBound(const fs::path& path, const std::string& text) {
    if (JsonText(values).size() <= kMaxBytes) return;
    Json::object_t kept;
    auto& members = values.get_ref<Json::object_t&>();
    kept.reserve(members.size());
    for (auto& [key, value] : members) {
        if (IsWrittenAsRead(value)) kept.emplace_back(key, std::move(value));
    }
    const std::size_t left = members.size() - kept.size();
    values = std::move(kept);
    const auto copy = Files::Keep(path, text);
    Log::Warning(
        "{} holds {} values that the game never reads and that would be written back larger than a start "
        "reads; they are left out{}.",
        path.string(), left, copy ? fmt::format(", and the file as it was is kept as {}", copy->string()) : "");
}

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
    // Indented for whoever opens the file, unless that would make it larger than a start reads: many short keys grow
    // by a third. Both read back the same.
    std::string text = JsonText(values, 2) + '\n';
    if (text.size() > kMaxBytes) text = JsonText(values);
    hasChanges = !Files::Write(file, text, kMaxBytes);
    return !hasChanges;
}

void Preferences::Open() {
    Close();
    const auto path = Files::DataPath("prefs.json");
    std::error_code error;
    if (fs::exists(path, error)) {
        RequireReadable(path);
        const auto text = Files::Read(path, kMaxBytes);
        if (!text)
            throw StartupError(
                fmt::format("Cannot read {} whole. Check its permissions, or move it away.", path.string()));

        if (Json stored = ParseJson(*text); stored.is_object()) {
            values = std::move(stored);
            KeepWithinBound(path, *text);
        } else if (const auto kept = Files::SetAside(path)) {
            setAside = kept;
            Log::Warning("{} is damaged. It was kept as {}, and the game starts afresh.", path.string(),
                         kept->filename().string());
        } else {
            throw StartupError(fmt::format("{} is damaged and cannot be set aside. Move it away.", path.string()));
        }
    }
    file = path;
}

std::optional<fs::path> Preferences::TakeSetAsideFile() {
    return std::exchange(setAside, std::nullopt);
}

void Preferences::Close() {
    setAside.reset();
    values = Json::object();
    file.clear();
    hasChanges = false;
}

}  // namespace engine

#include "platform/storage/Json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Copying and printing a value recurse, so depth has to be refused while a value is built.
constexpr std::size_t kMaxDepth = 64;

// Builds a value from the parser's events. The library's own builder copies an ordered object's members, with all that
// they hold, each time the object grows; this one gathers them first and moves them in once.
class Builder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool start_array(std::size_t) override { return Open(); }
    bool start_object(std::size_t) override { return Open(); }

    bool key(string_t& name) override {
        keys.push_back(std::move(name));
        return true;
    }

    bool end_array() override {
        const auto first = values.begin() + starts.back();
        return Close(Json::array_t(std::move_iterator(first), std::move_iterator(values.end())));
    }

    // In the order the members came. A key that comes again gives its value to the member already there, as the
    // library's own builder does. Large objects look their keys up by hashing, as a search along the members would
    // take time that grows with the square of their number.
    bool end_object() override {
        const std::size_t first = starts.back();
        const std::size_t count = values.size() - first;
        const std::size_t firstKey = keys.size() - count;
        Json::object_t members;
        members.reserve(count);  // so that the names in `places`, which view the members' keys, stay valid
        const bool isHashed = count > kSearchedMembers;
        std::unordered_map<std::string_view, std::size_t> places;
        if (isHashed) places.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::string& name = keys[firstKey + i];
            Json& value = values[first + i];
            if (const auto place = isHashed ? Hashed(places, name) : Searched(members, name)) {
                (members.begin() + static_cast<std::ptrdiff_t>(*place))->second = std::move(value);
                continue;
            }
            members.emplace_back(std::move(name), std::move(value));
            if (isHashed) places.emplace(members.back().first, members.size() - 1);
        }
        keys.resize(firstKey);
        return Close(std::move(members));
    }

    Json Result() { return std::move(values.front()); }

private:
    // Most objects are small, and searched faster than hashed.
    static constexpr std::size_t kSearchedMembers = 16;

    static std::optional<std::size_t> Hashed(const std::unordered_map<std::string_view, std::size_t>& places,
                                             std::string_view name) {
        const auto found = places.find(name);
        return found == places.end() ? std::nullopt : std::optional(found->second);
    }

    static std::optional<std::size_t> Searched(const Json::object_t& members, std::string_view name) {
        const auto found =
            std::ranges::find(members, name, [](const auto& member) -> std::string_view { return member.first; });
        return found == members.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - members.begin()));
    }

    bool Add(Json value) {
        values.push_back(std::move(value));
        return true;
    }

    bool Open() {
        starts.push_back(values.size());
        return starts.size() <= kMaxDepth;
    }

    bool Close(Json container) {
        values.resize(starts.back());
        starts.pop_back();
        return Add(std::move(container));
    }

    // The members of every open container, outermost first, and where each container's begin.
    std::vector<Json> values;
    std::vector<std::string> keys;
    std::vector<std::size_t> starts;
};

}  // namespace

Json ParseJson(std::string_view text) {
    Builder builder;
    return Json::sax_parse(text, &builder) ? builder.Result() : Json(Json::value_t::discarded);
}

std::string JsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace engine

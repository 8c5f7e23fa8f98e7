#include "platform/storage/Json.h"

#include <nlohmann/json.hpp>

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

    bool end_object() override {
        const std::size_t count = values.size() - starts.back();
        const std::size_t firstKey = keys.size() - count;
        Json::object_t members;
        members.reserve(count);
        for (std::size_t i = 0; i < count; ++i) members[keys[firstKey + i]] = std::move(values[starts.back() + i]);
        keys.resize(firstKey);
        return Close(std::move(members));
    }

    Json Result() { return std::move(values.front()); }

private:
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

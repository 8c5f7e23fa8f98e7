#include "platform/storage/Record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/storage/Json.h"

namespace engine {
namespace {

// The double that prints as the float's shortest text: 0.1f is written 0.1, not 0.10000000149011612.
double Widen(float value) {
    char text[32];
    const char* end = std::to_chars(text, std::end(text), value).ptr;
    double wide = value;
    std::from_chars(text, end, wide);
    return static_cast<float>(wide) == value ? wide : value;
}

}  // namespace

std::string Record::Write(Visitor visit, void* record, Style style) {
    Json root = Json::object();
    Record writer(root, Mode::Write);
    visit(writer, record);
    return JsonText(root, style == Style::Indented ? 2 : -1);
}

bool Record::Read(std::string_view text, Visitor visit, void* record) {
    Json root = ParseJson(text);
    if (!root.is_object()) return false;
    Record reader(root, Mode::Read);
    visit(reader, record);
    return true;
}

bool Record::Visit(bool& field) {
    if (!IsReading()) *node = field;
    if (!node->is_boolean()) return false;
    if (IsReading()) field = node->get<bool>();
    return true;
}

bool Record::Visit(std::int64_t& field) {
    if (!IsReading()) {
        *node = field;
        return true;
    }
    if (node->is_number_float()) {
        // Some writers spell a whole number "3.0".
        const double number = node->get<double>();
        if (number != std::trunc(number) || std::abs(number) >= 0x1p63) return false;
    } else if (!node->is_number_integer() ||
               (node->is_number_unsigned() && !std::in_range<std::int64_t>(node->get<std::uint64_t>()))) {
        return false;
    }
    field = node->get<std::int64_t>();
    return true;
}

bool Record::Visit(float& field) {
    if (!IsReading()) {
        *node = Widen(field);
        return true;
    }
    if (!node->is_number()) return false;
    const auto narrow = static_cast<float>(node->get<double>());
    if (!std::isfinite(narrow)) return false;
    field = narrow;
    return true;
}

bool Record::Visit(double& field) {
    if (!IsReading()) *node = field;
    if (!node->is_number()) return false;
    if (IsReading()) field = node->get<double>();
    return true;
}

bool Record::Visit(std::string& field) {
    if (!IsReading()) *node = field;
    if (!node->is_string()) return false;
    if (IsReading()) field = node->get_ref<const std::string&>();
    return true;
}

bool Record::IsNull() const {
    return node->is_null();
}

bool Record::BeginObject() {
    if (!IsReading()) *node = Json::object();
    return node->is_object();
}

std::optional<std::size_t> Record::BeginArray(std::size_t sizeToWrite) {
    if (!IsReading()) *node = Json::array_t(sizeToWrite);
    if (!node->is_array()) return std::nullopt;
    return node->size();
}

std::optional<Record> Record::Member(std::string_view key) {
    if (!IsReading()) return Record((*node)[std::string(key)], mode);
    const auto member = node->find(key);
    if (member == node->end()) return std::nullopt;
    return Record(*member, mode);
}

Record Record::Element(std::size_t index) {
    return Record((*node)[index], mode);
}

std::vector<std::string> Record::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : node->items()) keys.push_back(member.key());
    return keys;
}

}  // namespace engine

/*
 * Moves a record's fields to and from JSON text through a tree of nodes. Write and Read both run
 * the record's visitor from the root; its calls reach Member, Element and the Begin functions,
 * which create nodes when writing and look them up when reading, and a Visit then moves the value.
 * While reading, the Records made on the way point to their parents and share one Damage, so a
 * parent must stay in place while its children are in use.
 */
#include "platform/storage/Record.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <ranges>

#include "platform/storage/Json.h"

namespace engine {
namespace {

// The double that prints as the float's shortest text: 0.1f is written 0.1, not 0.10000000149011612.
double Widen(float value) {
    char text[32];
    const char* end = std::to_chars(text, std::end(text), value).ptr;
    double wide = value;
    std::from_chars(text, end, wide);
    // NaN is unequal to itself, so it fails this test and comes back as it was.
    return static_cast<float>(wide) == value ? wide : value;
}

}  // namespace

std::string Record::Write(Visitor visit, void* record, Style style) {
    Json root = Json::object();
    Record writer(root, Mode::Write);
    visit(writer, record);
    return JsonText(root, style == Style::Indented ? 2 : -1);
}

bool Record::Read(std::string_view text, Visitor visit, void* record, Damage* damage) {
    Json root = ParseJson(text);
    // Refused before the visitor runs, so both the record and *damage keep what they held.
    if (!root.is_object()) return false;
    Damage found;
    Record reader(root, Mode::Read);
    reader.damage = &found;
    visit(reader, record);
    if (damage) *damage = std::move(found);
    return true;
}

void Record::NoteMended(std::string_view name) {
    if (!IsReading()) return;
    // A throwaway child on this same node: Path needs just its parent and key to name the value.
    Record mended(*node, mode);
    mended.parent = this;
    mended.key = name;
    mended.damage = damage;
    mended.NoteDamage();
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
        // 2^63 is the first double too large for the type, and converting it would be undefined.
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
    // A number such as 1e39 turns infinite as a float and is refused, so the field keeps its
    // value.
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
    // The elements start as nulls, all in place at once, so filling them through Element does not
    // move them.
    if (!IsReading()) *node = Json::array_t(sizeToWrite);
    if (!node->is_array()) return std::nullopt;
    return node->size();
}

std::optional<Record> Record::Member(std::string_view name) {
    // The ordered object keeps its members in a vector, so adding a key can move its siblings: use
    // the returned Record before asking for the next key. An empty optional leaves null here.
    if (!IsReading()) return Record((*node)[std::string(name)], mode);
    // ReadElement compares the two counts to spot an object with none of its record's keys.
    ++keysAsked;
    const auto found = node->find(name);
    if (found == node->end()) return std::nullopt;
    ++keysFound;
    Record member(*found, mode);
    member.parent = this;
    member.key = name;
    member.damage = damage;
    return member;
}

Record Record::Element(std::size_t place) {
    // The place must be below the count from BeginArray, as indexing past the end would grow the
    // array.
    Record element((*node)[place], mode);
    element.parent = this;
    element.index = place;
    element.damage = damage;
    return element;
}

std::size_t Record::MemberCount() const {
    return node->size();
}

// Leaves keysAsked alone, so a table within a list is not mistaken for a record without its keys.
std::pair<const std::string&, Record> Record::MemberAt(std::size_t place) {
    auto& [name, value] = *(node->get_ref<Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(place));
    Record member(value, mode);
    member.parent = this;
    member.key = name;
    member.damage = damage;
    return {name, member};
}

void Record::NoteDamage(std::size_t times) {
    if (!damage) return;
    // With 130 elements in a list bound to 100, element 100 reports 30 at once, and the path names
    // [100].
    if (damage->count == 0) damage->first = Path();
    damage->count += times;
}

std::string Record::Path() const {
    std::vector<const Record*> chain;
    for (const Record* at = this; at->parent; at = at->parent) chain.push_back(at);
    std::string path;
    for (const Record* at : std::ranges::reverse_view(chain)) {
        // The parent's type tells which of index and key is set: "data", then 1, then "lv" give
        // "data[1].lv".
        if (at->parent->node->is_array()) {
            path += fmt::format("[{}]", at->index);
        } else {
            if (!path.empty()) path += '.';
            path += at->key;
        }
    }
    return path;
}

}  // namespace engine

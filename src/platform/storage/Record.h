#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Record;

template <class T>
concept HasFields = requires(T& value, Record& record) { value.Fields(record); };

// Reads or writes a saved or baked record from the one list of fields that the record gives:
//     void Fields(engine::Record& r) { r("lv", lv); r("list", list); }
// Keys are written in that order. Reading overwrites in place (a shared_ptr keeps its object), ignores unknown keys,
// and leaves a field alone when its key is absent or its value has the wrong type. A list or a table leaves out what is
// not one of its values. A list given a bound, r("list", list, kMostEntries), holds no more elements than that as it is
// read and written, so that no document that a start reads is written back larger than the next start reads. Enums are
// their numbers.
class Record {
public:
    enum class Mode { Read, Write };
    enum class Style { Compact, Indented };

    // What a read found but could not keep: values of the wrong type or out of range, which left their fields at the
    // defaults, elements left out of their lists, and values that a record mended as it read them. Writing the record
    // again would lose them.
    struct Damage {
        std::size_t count = 0;
        std::string first;  // where the first one is: "inventorySaveStructures.data[1].lv"
    };

    Record(nlohmann::ordered_json& node, Mode mode) : node(&node), mode(mode) {}

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (auto member = Member(key); member && !member->Visit(field)) member->NoteDamage();
    }
    // What a list holds beyond its bound is damage, unless the game empties or rebuilds the list itself after a load.
    enum class Excess { IsDamage, IsDropped };
    // A list of at most `most` elements: what a document holds beyond them is left out, unread.
    template <class T>
    void operator()(std::string_view key, std::vector<T>& list, std::size_t most, Excess excess = Excess::IsDamage) {
        if (auto member = Member(key); member && !member->Visit(list, most, excess)) member->NoteDamage();
    }

    bool IsReading() const { return mode == Mode::Read; }
    // For a record that changes a value it has just read, such as one out of its range: the change counts as damage.
    void NoteMended(std::string_view key);

    // The untyped halves of ToJson and FromJson.
    using Visitor = void (*)(Record&, void*);
    static std::string Write(Visitor visit, void* record, Style style);
    static bool Read(std::string_view text, Visitor visit, void* record, Damage* damage);

private:
    // Each returns whether the node had the field's type.
    bool Visit(bool& field);
    bool Visit(std::int64_t& field);
    bool Visit(float& field);
    bool Visit(double& field);
    bool Visit(std::string& field);

    template <std::integral T>
    bool Visit(T& field) {
        auto wide = static_cast<std::int64_t>(field);
        if (!Visit(wide) || !std::in_range<T>(wide)) return false;
        if (IsReading()) field = static_cast<T>(wide);
        return true;
    }

    template <class T>
        requires std::is_enum_v<T>
    bool Visit(T& field) {
        auto number = static_cast<std::underlying_type_t<T>>(field);
        if (!Visit(number)) return false;
        if (IsReading()) field = static_cast<T>(number);
        return true;
    }

    template <HasFields T>
    bool Visit(T& field) {
        if (!BeginObject()) return false;
        field.Fields(*this);
        return true;
    }

    template <class T>
    bool Visit(std::shared_ptr<T>& field) {
        if (field) return Visit(*field);
        if (!IsReading()) return true;
        auto fresh = std::make_shared<T>();
        if (!Visit(*fresh)) return false;
        field = std::move(fresh);
        return true;
    }

    template <class T>
    bool Visit(std::optional<T>& field) {
        if (!IsReading()) return !field || Visit(*field);
        if (IsNull()) {
            field.reset();
            return true;
        }
        T value = field.value_or(T{});
        if (!Visit(value)) return false;
        field = std::move(value);
        return true;
    }

    // Reading keeps the first `most` elements that it can, and leaves out, unread, those that a damaged document holds
    // beyond them. Writing leaves out the oldest, should a run have added more, so that what it added is read again.
    template <class T>
    bool Visit(std::vector<T>& list, std::size_t most = std::numeric_limits<std::size_t>::max(),
               Excess excess = Excess::IsDamage) {
        const std::size_t passed = IsReading() ? 0 : list.size() - std::min(list.size(), most);
        const auto count = BeginArray(list.size() - passed);
        if (!count) return false;
        if (IsReading()) list.clear();
        for (std::size_t i = 0; i < *count; ++i) {
            if (IsReading() && list.size() == most) {
                if (excess == Excess::IsDamage) Element(i).NoteDamage(*count - i);
                break;
            }
            if (IsReading()) {
                if (auto element = Element(i).ReadElement<T>()) list.push_back(std::move(*element));
            } else if constexpr (std::is_same_v<T, bool>) {
                bool flag = list[passed + i];
                Element(i).Visit(flag);
            } else {
                Element(i).Visit(list[passed + i]);
            }
        }
        return true;
    }

    template <class T, std::size_t N>
    bool Visit(std::array<T, N>& list) {
        const auto count = BeginArray(N);
        if (!count) return false;
        for (std::size_t i = 0; i < *count && i < N; ++i) {
            if (auto element = Element(i); !element.Visit(list[i])) element.NoteDamage();
        }
        // Elements beyond the last place have nowhere to go.
        if (*count > N) NoteDamage();
        return true;
    }

    template <class T, class Less>
    bool Visit(std::map<std::string, T, Less>& table) {
        if (!BeginObject()) return false;
        if (!IsReading()) {
            for (auto& [key, value] : table) (*this)(key, value);
            return true;
        }
        table.clear();
        // Member by member, as looking each key up again would take time that grows with the square of their number.
        for (std::size_t i = 0, count = MemberCount(); i < count; ++i) {
            auto [key, member] = MemberAt(i);
            if (auto value = member.template ReadElement<T>()) table.insert_or_assign(key, std::move(*value));
        }
        return true;
    }

    // An element that is not one of the list's values, or a record with none of its keys, is left out as damage.
    // Kept as a default in its place, it would make the document written larger than the one read, many times over,
    // and the next start would read it again. The list never holds a null.
    template <class T>
    std::optional<T> ReadElement() {
        T value{};
        if constexpr (requires { typename T::element_type; }) value = std::make_shared<typename T::element_type>();
        if (!Visit(value) || (keysAsked > 0 && keysFound == 0)) {
            NoteDamage();
            return std::nullopt;
        }
        return value;
    }

    bool IsNull() const;
    bool BeginObject();
    std::optional<std::size_t> BeginArray(std::size_t sizeToWrite);
    std::optional<Record> Member(std::string_view key);
    Record Element(std::size_t index);
    std::size_t MemberCount() const;
    std::pair<const std::string&, Record> MemberAt(std::size_t index);
    // Counts this node as damaged, as often as it stands for, and names it if it is the first.
    void NoteDamage(std::size_t times = 1);
    std::string Path() const;

    nlohmann::ordered_json* node;
    Mode mode;
    // Where this node sits, for naming it: under `parent`, by `key` in an object or by `index` in an array.
    const Record* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    Damage* damage = nullptr;  // while reading
    // Of the keys that this node's record read, and of those it found.
    std::size_t keysAsked = 0;
    std::size_t keysFound = 0;
};

template <HasFields T>
std::string ToJson(const T& record, Record::Style style = Record::Style::Compact) {
    // Writing only reads the fields, but the one list that serves both ways cannot be const.
    return Record::Write([](Record& r, void* value) { static_cast<T*>(value)->Fields(r); }, const_cast<T*>(&record),
                         style);
}

// False, with the record untouched, when the text is not one JSON object. What it holds that the record could not take
// is told in `damage`.
template <HasFields T>
bool FromJson(std::string_view text, T& record, Record::Damage* damage = nullptr) {
    return Record::Read(text, [](Record& r, void* value) { static_cast<T*>(value)->Fields(r); }, &record, damage);
}

}  // namespace engine

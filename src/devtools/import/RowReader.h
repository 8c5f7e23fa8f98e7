#pragma once

#include <stdexcept>

#include "core/design/EnumNames.h"
#include "core/numbers/SuperBigFloat.h"
#include "devtools/sheets/Sheet.h"

namespace velmora {

using Tessfin::Sheets::Row;
using Tessfin::Sheets::Sheet;

// What an import passed over without failing. The game shrugs these off; the bake step does not.
using Complaints = std::vector<std::string>;

// Converts the cells of one row into fields, each by its field's type:
//     in("Level", row.Level);  in("rarity", row.rarity, RarityType::Type::common);
// A third argument stands in for an empty cell. A bad name or sum of money throws; a bad plain number reads as 0 and
// is only complained about. Either way the message names the tab, row and column.
class RowReader {
public:
    RowReader(const Row& row, Complaints& complaints) : row(row), complaints(complaints) {}

    void operator()(std::string_view column, std::string& field) { field = Text(column); }
    void operator()(std::string_view column, int& field);
    void operator()(std::string_view column, float& field);
    void operator()(std::string_view column, bool& field);
    void operator()(std::string_view column, SuperBigFloat& field);

    template <class Enum>
        requires std::is_enum_v<Enum>
    void operator()(std::string_view column, Enum& field) {
        field = static_cast<Enum>(NameOrNumber(column, EnumNames<Enum>()));
    }

    template <class T>
    void operator()(std::string_view column, T& field, const std::type_identity_t<T>& ifEmpty) {
        if (Text(column).empty()) {
            field = ifEmpty;
        } else {
            (*this)(column, field);
        }
    }

    // A plain number kept as a big one. The strict form throws where the other complains.
    void Amount(std::string_view column, SuperBigFloat& field);
    void StrictAmount(std::string_view column, SuperBigFloat& field);

    // The value with exactly this name; any other text gives the first value.
    template <class Enum>
    void NameOrFirst(std::string_view column, Enum& field) {
        field = static_cast<Enum>(NameOrZero(column, EnumNames<Enum>()));
    }

    std::string Text(std::string_view column);
    [[noreturn]] void Fail(std::string_view column, std::string_view expected) const;

private:
    int NameOrNumber(std::string_view column, std::span<const std::string_view> names);
    int NameOrZero(std::string_view column, std::span<const std::string_view> names);
    void Complain(std::string complaint);
    std::string Describe(std::string_view column, std::string_view expected) const;

    Row row;
    Complaints& complaints;
};

}  // namespace velmora

/*
 * Turns the text cells of one row into typed fields and sorts bad cells into two kinds. Some only
 * add a complaint to the caller's list and reading goes on; others throw through Fail at once. The
 * readers get their text from Text, which also complains about a missing column, then check it
 * before or after converting. Row's own parsers fall back silently, so it is the checks here that
 * make a bad cell visible.
 */
#include "devtools/import/RowReader.h"

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace velmora {
namespace {

using namespace Tessfin::Sheets;

// Compared after Normalised, so "No" and " N " match. A cell that is neither here nor true for
// ParseBool still reads as false, but with a complaint.
constexpr std::array<std::string_view, 5> kWaysToSayNo = {"", "false", "no", "n", "0"};

std::optional<int> IndexOf(std::string_view text, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

std::string OneOf(std::span<const std::string_view> names) {
    return fmt::format("one of {}", fmt::join(names, ", "));
}

}  // namespace

void RowReader::operator()(std::string_view column, int& field) {
    const std::string text = Text(column);
    // ParseInt on the row gives 0 for "0" and for "abc" alike, so the text is parsed here as well
    // to tell them apart.
    if (!text.empty() && !engine::ParseInt(text)) Complain(Describe(column, "a whole number"));
    field = row.ParseInt(column);
}

void RowReader::operator()(std::string_view column, float& field) {
    const std::string text = Text(column);
    if (!text.empty() && !ParseDecimal(text)) Complain(Describe(column, "a number"));
    field = row.ParseFloat(column);
}

void RowReader::operator()(std::string_view column, bool& field) {
    field = row.ParseBool(column);
    if (!field && !IndexOf(Normalised(Text(column)), kWaysToSayNo)) Complain(Describe(column, "TRUE or FALSE"));
}

void RowReader::operator()(std::string_view column, SuperBigFloat& field) {
    const std::string text = Text(column);
    // An empty cell counts as bad here, unlike in the plain number readers, so an optional sum
    // needs the form with a third argument. The throw comes before the assignment and leaves the
    // field as it was.
    const auto money = text.empty() ? std::nullopt : SuperBigFloat::FromString(text);
    if (!money) Fail(column, "a sum of money");
    field = *money;
}

void RowReader::Amount(std::string_view column, SuperBigFloat& field) {
    // The value passes through a float, so long numbers are rounded: 16777217 arrives as 16777216.
    float amount = 0;
    (*this)(column, amount);
    field = amount;
}

void RowReader::StrictAmount(std::string_view column, SuperBigFloat& field) {
    const std::string text = Text(column);
    // An empty cell passes this check and reads as 0.
    if (!text.empty() && !ParseDecimal(text)) Fail(column, "a number");
    field = row.ParseFloat(column);
}

std::string RowReader::Text(std::string_view column) {
    if (!row.sheet->HasColumn(column))
        Complain(fmt::format("Tab \"{}\" has no column \"{}\"", row.sheet->Title(), column));
    return row.ParseString(column);
}

void RowReader::Fail(std::string_view column, std::string_view expected) const {
    throw std::runtime_error(Describe(column, expected));
}

int RowReader::NameOrNumber(std::string_view column, std::span<const std::string_view> names) {
    const std::string text = Text(column);
    // Names are tried first, in their exact case, then the text is taken as an index. With three
    // names, "2" picks the last one, while "3" and "-1" throw.
    if (const auto index = IndexOf(engine::Trimmed(text), names)) return *index;
    const auto number = engine::ParseInt(text);
    if (!number || *number < 0 || *number >= std::ssize(names)) Fail(column, OneOf(names));
    return *number;
}

int RowReader::NameOrZero(std::string_view column, std::span<const std::string_view> names) {
    // The text is not trimmed and numbers are not taken as indexes, so " common" does not match
    // "common" and gives 0 with a complaint.
    const auto index = IndexOf(Text(column), names);
    if (!index) Complain(Describe(column, OneOf(names)));
    return index.value_or(0);
}

void RowReader::Complain(std::string complaint) {
    // Each message is kept once. The one for a missing column names no row, so it would otherwise
    // repeat for every row read.
    if (std::ranges::find(complaints, complaint) == complaints.end()) complaints.push_back(std::move(complaint));
}

std::string RowReader::Describe(std::string_view column, std::string_view expected) const {
    return fmt::format("Tab \"{}\", row {}, column \"{}\": \"{}\" is not {}", row.sheet->Title(), row.Number(), column,
                       row.ParseString(column), expected);
}

}  // namespace velmora

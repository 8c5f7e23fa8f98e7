/*
 * Holds a worksheet as a sparse grid and reads it by column name. The constructor finds the header
 * row, stores the other cells relative to it and lists the rows that hold any; Row then fetches
 * text through GetCell and converts it. Column names pass through Normalised both when stored and
 * when looked up, which is why spelling variants meet.
 */
#include "devtools/sheets/Sheet.h"

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace velmora::Tessfin::Sheets {
namespace {

std::string Without(char unwanted, std::string_view text) {
    std::string result(text);
    std::erase(result, unwanted);
    return result;
}

}  // namespace

std::optional<float> ParseDecimal(std::string_view text) {
    // Commas are dropped wherever they stand: "1,250.5" reads as 1250.5, but "1,5" as 15.
    return engine::ParseFloat(Without(',', text));
}

std::string Normalised(std::string_view text) {
    return Without(' ', engine::Lowered(text));
}

std::string Row::ParseString(std::string_view column) const {
    return std::string(sheet->GetCell(row, column).value_or(""));
}

int Row::ParseInt(std::string_view column, int defaultValue) const {
    // Text that is no whole number gives the default as well, so callers cannot tell it from an
    // empty cell.
    return engine::ParseInt(ParseString(column)).value_or(defaultValue);
}

float Row::ParseFloat(std::string_view column, float defaultValue) const {
    return ParseDecimal(ParseString(column)).value_or(defaultValue);
}

bool Row::ParseBool(std::string_view column) const {
    const std::string text = engine::Lowered(engine::Trimmed(ParseString(column)));
    return text == "true" || text == "yes" || text == "y" || text == "1";
}

int Row::Number() const {
    // Undoes the constructor's offset: with the header in row 3, the cell row 4 is stored as 0,
    // and 3 + 1 + 0 gives 4 again.
    return sheet->headerRow + 1 + row;
}

std::vector<std::string> Row::Pieces(std::string_view column, std::string_view separators) const {
    const auto cell = sheet->GetCell(row, column);
    if (!cell) return {};
    // Starting with one piece makes "a,,b" give "a", "" and "b", and a cell without separators
    // give itself. A missing cell gives no pieces at all.
    std::vector<std::string> pieces(1);
    for (const char letter : Without(' ', *cell)) {
        if (separators.find(letter) != separators.npos) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

Sheet::Sheet(std::string sheetTitle, std::span<const FeedCell> feed) : title(std::move(sheetTitle)) {
    if (feed.empty()) throw std::runtime_error(fmt::format("Tab \"{}\" is empty", title));
    // The lowest row is searched for, so the feed may list its cells in any order.
    headerRow = std::ranges::min_element(feed, {}, &FeedCell::row)->row;
    if (headerRow < 1) throw std::runtime_error(fmt::format("Tab \"{}\" has a cell above its first row", title));

    for (const FeedCell& cell : feed) {
        if (cell.row == headerRow) {
            // When two headers normalise to the same name, emplace keeps the column that came
            // first in the feed.
            if (std::string name = Normalised(cell.value); !name.empty()) header.emplace(std::move(name), cell.column);
        } else if (!cell.value.empty()) {
            cells[{cell.row - headerRow - 1, cell.column}] = cell.value;
        }
    }
    // The map is ordered by row, then column, so cells of one row are neighbours and comparing
    // with the last row listed is enough.
    for (const auto& [position, text] : cells) {
        if (rows.empty() || rows.back().row != position.first) rows.emplace_back(*this, position.first);
    }
}

bool Sheet::HasColumn(std::string_view columnName) const {
    return header.contains(Normalised(columnName));
}

std::optional<std::string_view> Sheet::GetCell(int row, std::string_view columnName) const {
    const auto column = header.find(Normalised(columnName));
    if (column == header.end()) return std::nullopt;
    const auto cell = cells.find({row, column->second});
    if (cell == cells.end()) return std::nullopt;
    return cell->second;
}

std::optional<Row> Sheet::RowWhere(std::string_view keyName, std::string_view keyValue) const {
    for (const Row& row : rows) {
        // The value must match exactly, case and spaces included, and the first such row wins.
        if (row.ParseString(keyName) == keyValue) return row;
    }
    return std::nullopt;
}

std::vector<Block> BlockExtensions::GetBlocks(const Sheet& sheet, std::string_view column) {
    std::vector<Block> blocks;
    for (const Row& row : sheet) {
        if (!row.ParseString(column).empty()) {
            // With keys "A", "" and "B" in three rows, A's block has two rows and B's has one.
            blocks.emplace_back(row);
        } else if (!blocks.empty()) {
            blocks.back().rows.push_back(row);
        }
    }
    return blocks;
}

}  // namespace velmora::Tessfin::Sheets

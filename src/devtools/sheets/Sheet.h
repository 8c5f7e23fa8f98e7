#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "devtools/sheets/FeedClient.h"

namespace velmora::Tessfin::Sheets {

class Sheet;

// A position in a sheet, with the readers of its cells. An empty cell and an unknown column read as the default.
class Row {
public:
    Row(const Sheet& sheet, int row) : sheet(&sheet), row(row) {}

    std::string ParseString(std::string_view column) const;
    int ParseInt(std::string_view column, int defaultValue = 0) const;
    float ParseFloat(std::string_view column, float defaultValue = 0) const;
    // "true", "yes", "y" or "1", in any case.
    bool ParseBool(std::string_view column) const;

    // The cell without its spaces, cut at each of `separators`; empty pieces count.
    template <class Convert>
    auto ParseSequence(std::string_view column, Convert convert, std::string_view separators = ",") const {
        std::vector<std::invoke_result_t<Convert, const std::string&>> elements;
        for (const std::string& piece : Pieces(column, separators)) elements.push_back(convert(piece));
        return elements;
    }

    // The row's number in the worksheet, as its author sees it.
    int Number() const;

    const Sheet* sheet;
    int row;  // counted from the row below the header

private:
    std::vector<std::string> Pieces(std::string_view column, std::string_view separators) const;
};

// One worksheet as a grid. Its first row that is not empty names the columns, which match whatever their case and
// spaces. Walking it gives the rows that hold anything; they point back at it, so it cannot be copied.
class Sheet {
public:
    // Throws when there is no cell at all.
    Sheet(std::string title, std::span<const FeedCell> feed);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    const std::string& Title() const { return title; }
    bool HasColumn(std::string_view columnName) const;
    std::optional<std::string_view> GetCell(int row, std::string_view columnName) const;
    std::optional<Row> RowWhere(std::string_view keyName, std::string_view keyValue) const;

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    friend class Row;

    std::string title;
    int headerRow = 0;
    std::map<std::string, int> header;
    std::map<std::pair<int, int>, std::string> cells;  // by row and column; sparse, whatever numbers a feed sends
    std::vector<Row> rows;
};

// A row with a key, and the rows without one that follow it. It stands on the first, and can be walked.
class Block : public Row {
public:
    explicit Block(const Row& first) : Row(first), rows{first} {}

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

    std::vector<Row> rows;
};

struct BlockExtensions {
    // Rows above the first key belong to no block.
    static std::vector<Block> GetBlocks(const Sheet& sheet, std::string_view column);
};

// A cell's text as a decimal number, whose digits may be grouped by ",".
std::optional<float> ParseDecimal(std::string_view text);
// Lower case and without spaces: how column names and flags are compared.
std::string Normalised(std::string_view text);

}  // namespace velmora::Tessfin::Sheets

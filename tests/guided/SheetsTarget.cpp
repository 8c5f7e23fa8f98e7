// One tab of the design workbook as CSV: its cells, the sheet over them and every reader of a row.

#include <stdexcept>

#include "Guided.h"
#include "devtools/sheets/CsvFeedClient.h"
#include "devtools/sheets/Sheet.h"

// Parses the input as CSV, lays a sheet over its cells and runs the row, cell and block readers on
// it, with column names taken from the input itself. Almost all results are thrown away: the point
// is that a reader either returns or throws a runtime_error, and another kind of exception would
// escape to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace sheets = velmora::Tessfin::Sheets;
    std::vector<sheets::FeedCell> cells;
    try {
        cells = sheets::ParseCsv(velmora::guided::AsText(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    try {
        const sheets::Sheet sheet("tab", cells);
        std::vector<std::string> columns;
        for (const sheets::FeedCell& cell : cells) {
            // Real cell values make lookups likely to hit. Eight of them keep the work per row
            // bounded; empty and repeated ones stay in.
            if (columns.size() < 8) columns.push_back(cell.value);
        }
        for (const sheets::Row& row : sheet) {
            velmora::guided::Require(row.sheet == &sheet, "a row of another sheet");
            static_cast<void>(row.Number());
            for (const std::string& column : columns) {
                static_cast<void>(row.ParseString(column));
                static_cast<void>(row.ParseInt(column, -1));
                static_cast<void>(row.ParseFloat(column, -1));
                static_cast<void>(row.ParseBool(column));
                static_cast<void>(row.ParseSequence(column, sheets::ParseDecimal, ",;"));
                static_cast<void>(sheet.GetCell(row.row, column));
                // Looks for the value this row just gave, so the search has something to find.
                static_cast<void>(sheet.RowWhere(column, row.ParseString(column)));
            }
        }
        for (const std::string& column : columns) {
            for (const sheets::Block& block : sheets::BlockExtensions::GetBlocks(sheet, column)) {
                for (const sheets::Row& row : block) static_cast<void>(row.ParseString(column));
            }
        }
    } catch (const std::runtime_error&) {
        // A sheet may be refused, with its reason.
    }
    return 0;
}

/*
 * Serves CSV files as worksheets. The folder is searched for files, each listed with its stem as
 * title and its path as address, and QueryCells later reads that path and parses the text. libcsv
 * reports fields and line ends to CellCollector, which keeps the running row and column. Those
 * also locate a parse error, to which QueryCells adds the tab's title.
 */
#include "devtools/sheets/CsvFeedClient.h"

#include <csv.h>

#include "platform/storage/Files.h"

namespace velmora::Tessfin::Sheets {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Gathers libcsv's fields and line ends into numbered cells.
struct CellCollector {
    std::vector<FeedCell> cells;
    int row = 1;
    int column = 1;
    int lastLineEnd = 0;

    static void OnField(void* bytes, std::size_t size, void* collector) {
        auto& self = *static_cast<CellCollector*>(collector);
        // Empty fields give no cell but still move the column on: "a,,c" yields columns 1 and 3.
        if (size > 0) self.cells.push_back({self.row, self.column, std::string(static_cast<char*>(bytes), size)});
        ++self.column;
    }

    static void OnLineEnd(int character, void* collector) {
        auto& self = *static_cast<CellCollector*>(collector);
        // A CRLF pair arrives as two line ends, and must count as one row. The column test shows
        // that no field came between them; in "a\rb\n" the field b does, so both ends count.
        const bool endsCrLf = character == '\n' && self.lastLineEnd == '\r' && self.column == 1;
        if (!endsCrLf) ++self.row;
        self.column = 1;
        self.lastLineEnd = character;
    }
};

}  // namespace

std::vector<FeedCell> ParseCsv(std::string_view text) {
    // Left in, the mark would become part of the first cell, and that column's name would no
    // longer match.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    csv_parser parser;
    // The strict flags turn a misplaced or unclosed quote into an error. CSV_REPALL_NL also
    // reports the ends of blank lines, which keeps the row numbers in step with the file.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    CellCollector collector;
    // csv_parse returns the number of bytes it consumed, so a smaller count means it stopped at an
    // error, and csv_fini is then skipped.
    const bool isSound = csv_parse(&parser, text.data(), text.size(), CellCollector::OnField, CellCollector::OnLineEnd,
                                   &collector) == text.size() &&
                         csv_fini(&parser, CellCollector::OnField, CellCollector::OnLineEnd, &collector) == 0;
    csv_free(&parser);
    if (!isSound)
        throw std::runtime_error(fmt::format("row {}, column {}: a stray quote", collector.row, collector.column));
    return std::move(collector.cells);
}

std::vector<WorksheetEntry> CsvFeedClient::QueryWorksheets(const std::string&) {
    std::vector<WorksheetEntry> entries;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& file = item.path();
        if (file.extension() == ".csv") entries.push_back({file.stem().string(), file.string()});
    }
    // Directory iteration has no specified order; sorting by path makes the listing repeatable.
    std::ranges::sort(entries, {}, &WorksheetEntry::address);
    return entries;
}

std::vector<FeedCell> CsvFeedClient::QueryCells(const WorksheetEntry& entry) {
    const auto text = engine::Files::Read(entry.address);
    if (!text) throw std::runtime_error("Cannot read " + entry.address);
    try {
        return ParseCsv(*text);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(fmt::format("Tab \"{}\", {}", entry.title, failure.what()));
    }
}

}  // namespace velmora::Tessfin::Sheets

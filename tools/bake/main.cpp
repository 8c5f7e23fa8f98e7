// Turns the design workbook into the data that the game loads. The build runs it; see design/README.md.

#include <fmt/format.h>

#include "devtools/bake/Bake.h"
#include "devtools/sheets/CsvFeedClient.h"
#include "platform/scene/Log.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: velmora-bake DESIGN_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    engine::Log::SetEnabled(false);  // the faults say all that the import's log would
    velmora::Tessfin::Sheets::CsvFeedClient workbook(folder);
    auto [design, faults] = velmora::Bake(workbook, folder / "authored");
    for (const std::string& fault : faults) fmt::print(stderr, "{}: error: {}\n", folder.string(), fault);
    if (!faults.empty()) return 1;

    engine::Log::SetEnabled(true);
    design.Write(argv[2]);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return 1;
}

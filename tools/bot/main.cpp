// velmora-bot: plays the game by taps for some days and prints how it went. See docs/bot.md.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/bot/Playthrough.h"

namespace {

using velmora::bot::Playthrough;

// Keeps the bot away from the save of whoever runs it.
struct ScratchFolder {
    std::string path = std::filesystem::temp_directory_path() / "velmora-bot-XXXXXX";

    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

void Play(velmora::Options options, int days) {
    const ScratchFolder scratch;
    if (options.dataDir.empty()) options.dataDir = scratch.path;

    Playthrough playthrough(options);
    size_t faults = 0;
    for (int visit = 0; visit < days * Playthrough::kVisitsADay; ++visit) {
        const auto report = playthrough.PlayNextVisit();
        std::cout << Describe(report) << std::flush;
        faults += report.faults.size();
    }
    if (faults > 0) throw std::runtime_error("faults found: " + std::to_string(faults));
}

}  // namespace

int main(int argc, char** argv) {
    int days = 7;
    return velmora::RunProgram(
        velmora::Program::Bot, argc, argv, [&](const velmora::Options& options) { Play(options, days); },
        [&](CLI::App& cli) {
            cli.add_option("--days", days, "Days to play (default: 7)")->check(CLI::PositiveNumber);
        });
}

/*
 * Turns a command line into Options and an exit code, the same way for each program. RunProgram
 * declares the shared options, lets the caller add its own, parses, and only then hands over to
 * the caller's function. Failures travel as exceptions to its catch clauses, which decide the
 * message and the code: 0 for success or help, 1 when the game cannot run, 2 for bad usage.
 */
#include "app/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/host/Host.h"
#include "platform/text/Numbers.h"

namespace velmora {
namespace {

constexpr int kCannotStart = 1;
constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 4096;

// In the order of the Program enum, whose value is the index here. A new program needs its entry
// at the same place in both.
constexpr std::array<std::pair<const char*, const char*>, 5> kPrograms{{
    {"velmora", "Velmora, an idle theme-park game."},
    {"velmora-drive", "Velmora without a window: one command a line in, one JSON line out."},
    {"velmora-quiz", "A small quiz that shows how to use the sheet reader."},
    {"velmora-bot", "Plays Velmora by taps, four visits a day, and prints how far it got."},
    {"velmora-monkey", "Plays Velmora at random, and reports whatever breaks."},
}};

// A part that is missing or not a number becomes 0 and so fails the lower limit: "540x960" gives
// 540 and 960, while "540" alone gives a height of 0 and is refused.
glm::ivec2 ParseSize(std::string_view text) {
    const auto cross = text.find('x');
    const int width = engine::ParseInt(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string_view::npos ? 0 : engine::ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("give WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return {width, height};
}

// The parser keeps references to the options and fills them during parse, so they must outlive it.
void Declare(CLI::App& cli, Program program, Options& options) {
    const bool isDrive = program == Program::Drive;
    // Drive and Monkey have to name a folder, so neither can fall back on the default one and
    // touch a player's own save.
    cli.add_option("--data-dir", options.dataDir, "Folder for the save and the preferences")
        ->type_name("DIR")
        ->required(isDrive || program == Program::Monkey);
    if (isDrive || program == Program::Bot || program == Program::Monkey) {
        cli.add_option("--save", options.save, "Store this file's text as the save first")->type_name("FILE");
        cli.add_option("--now", options.now,
                       isDrive ? "Wall clock at the start (default: the real time)" : "Wall clock at the first start")
            ->type_name("UNIX_SECONDS");
    }
    cli.add_option("--seed", options.seed, "Seed of the random source")->type_name("N");
    // Parsed by hand because of the x between the numbers. The ValidationError that ParseSize
    // throws is a ParseError, so a bad size ends as bad usage.
    cli.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
           "Screen size in pixels (default: 540x960)")
        ->type_name("WxH");
    cli.add_option("--assets", options.assets, "Folder of terms, art, shaders and settings")->type_name("DIR");
    cli.add_option("--settings", options.settings, "Settings to lay over the default ones")->type_name("FILE");
    cli.add_flag("--debug", options.debug, "Run as a debug build: full log and the cheat panel");
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<void(const Options&)>& run,
               const std::function<void(CLI::App&)>& addOwnOptions) {
    const auto& [name, description] = kPrograms[static_cast<size_t>(program)];
    CLI::App cli(description, name);
    Options options;
    Declare(cli, program, options);
    if (addOwnOptions) addOwnOptions(cli);

    try {
        cli.parse(argc, argv);
        // Comes after parsing, so a bad command line or a call for help ends without the handlers
        // being installed.
        engine::Host::CatchSignals();
        run(options);
        return 0;
    } catch (const CLI::Success& help) {
        // CLI11 reports --help by throwing a Success, which is itself a ParseError, so this clause
        // must stand before the next. The exit call prints the help and returns 0.
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        // An unknown option is named ahead of the parser's own complaint, because a misspelling
        // often causes that: with --data-dri for --data-dir, Drive would otherwise report only
        // that --data-dir is missing.
        const auto unknown = cli.remaining();
        const std::string why = unknown.empty() ? error.what() : "unknown option " + unknown.front();
        fmt::print(stderr, "{}: {} (--help lists the options)\n", name, why);
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return kCannotStart;
    }
}

}  // namespace velmora

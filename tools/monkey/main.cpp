// velmora-monkey: plays at random for hours and reports whatever breaks. See docs/breaking.md.

#include <fmt/ranges.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "app/CommandLine.h"
#include "app/monkey/Monkey.h"
#include "platform/storage/Files.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace velmora {
namespace {

constexpr double kSecondsPerHour = 3600;

// Set only while Run is playing. A signal handler gets no argument of its own choosing, so it
// finds the monkey through this global.
const Monkey* running = nullptr;

// Safe in a signal handler: it only writes what is already there.
void PrintLastActions() {
    if (!running) return;
    for (const std::string& action : running->LastActions()) {
        // Uses write because stdio may hold a lock or a half-changed buffer when the crash comes.
        // The first failed write ends the list.
        if (write(STDOUT_FILENO, action.data(), action.size()) < 0 || write(STDOUT_FILENO, "\n", 1) < 0) return;
    }
}

void PrintLastActionsOnACrash() {
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer deals with bad memory accesses itself and calls this before it ends the
    // process, so only SIGABRT still needs a handler here.
    __sanitizer_set_death_callback(PrintLastActions);
    constexpr int kSignals[] = {SIGABRT};
#else
    constexpr int kSignals[] = {SIGABRT, SIGSEGV, SIGFPE, SIGBUS, SIGILL};
#endif
    struct sigaction action{};
    // Puts the default action back before the handler runs, so that the raise inside it ends the
    // process with the original signal instead of entering the handler again.
    action.sa_flags = SA_RESETHAND;
    action.sa_handler = [](int signal) {
        PrintLastActions();
        raise(signal);
    };
    for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

void Run(const Options& options, double hours) {
    // Line buffering gets each finished line out at once, even into a file or pipe, so a crash
    // loses little and the handler's direct writes come after it in order.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    fmt::print("Seed {}\n", options.seed.value_or(1));

    Monkey monkey(options);
    int count = 0;
    // The count both numbers the files, so the first finding gives finding-1.json and
    // finding-1.png, and decides at the end whether the run fails.
    monkey.onFinding = [&](const Monkey::Finding& finding, Driver& driver) {
        const auto stem = (options.dataDir / fmt::format("finding-{}", ++count)).string();
        fmt::print("\nFAULT at {:.2f} s: {}\n{}\nSee {}.png and .json\n", finding.seconds, finding.fault,
                   finding.lastActions, stem);
        engine::Files::Write(stem + ".json", driver.SaveText());
        driver.Shot(stem + ".png");
    };
    running = &monkey;
    PrintLastActionsOnACrash();
    monkey.Play(hours * kSecondsPerHour);
    running = nullptr;

    fmt::print("\n{:.2f} hours, {} actions, {} faults. Windows seen: {}\n", monkey.Seconds() / kSecondsPerHour,
               monkey.ActionCount(), count, fmt::join(monkey.WindowsSeen(), " "));
    // Thrown after the summary, so a failed run still prints its totals.
    if (count > 0) throw std::runtime_error("the game is not unbreakable");
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    double hours = 1;
    return RunProgram(
        Program::Monkey, argc, argv, [&](const Options& options) { Run(options, hours); },
        [&](CLI::App& cli) {
            cli.add_option("--hours", hours, "Simulated hours of play (default: 1)")->type_name("N");
        });
}

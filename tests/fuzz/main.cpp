// velmora-fuzz TARGET SECONDS [FIRST_CASE]: feeds the game damaged input. See docs/breaking.md.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <map>

#include "fuzz/Targets.h"
#include "platform/text/Numbers.h"
#include "support/TempFolder.h"

namespace velmora::fuzz {
namespace {

using Target = decltype(&FuzzSave);

// Holds for one case. The alarm's signal ends the process, and Outcome reports that as hung.
constexpr unsigned kHangSeconds = 120;

const std::map<std::string_view, Target> kTargets{
    {"save", FuzzSave}, {"services", FuzzServices}, {"sheets", FuzzSheets}, {"text", FuzzRichText}};

// In a process of its own, so that the run goes on after a crash or a hang. Returns the wait status.
int RunCase(Target target, int number, const std::filesystem::path& folder, long& inputs) {
    // The parent takes this branch. The status starts at -1, so a failed wait counts as a failure
    // and not as success.
    if (const pid_t child = fork(); child != 0) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }
    alarm(kHangSeconds);
    try {
        // The case number is the seed, so running the same number again makes the same input.
        Mutator mutator(number);
        inputs += target(mutator, folder);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        _exit(1);
    }
    // Leaves without the exit handlers and buffered output inherited from the parent, which would
    // otherwise run or be printed twice.
    _exit(0);
}

// Expects a status other than 0, since a clean exit would also read as failed.
std::string Outcome(int status) {
    if (WIFEXITED(status)) return "failed";
    return WTERMSIG(status) == SIGALRM ? "hung" : strsignal(WTERMSIG(status));
}

int Run(std::string_view name, int seconds, int firstCase) {
    // The cases add to this from their own processes.
    long& inputs =
        *static_cast<long*>(mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int number = firstCase;
    int failures = 0;
    // Runs at least one case, even with 0 seconds. The time is checked only between cases, so the
    // last may overrun it.
    do {
        TempFolder folder;
        if (const int status = RunCase(kTargets.at(name), number, folder.path, inputs); status != 0) {
            ++failures;
            fmt::print(stderr, "CASE {}: {}. Its input is in {}\n\n", number, Outcome(status), folder.path.string());
            // With its path cleared, TempFolder has nothing to remove, and the input stays where
            // the message says.
            folder.path.clear();
        }
        ++number;
    } while (std::chrono::steady_clock::now() < end);

    fmt::print("{}: {} cases, {} inputs, {} failures\n", name, number - firstCase, inputs, failures);
    return failures > 0;
}

}  // namespace
}  // namespace velmora::fuzz

int main(int argc, char** argv) {
    const auto seconds = argc > 2 ? engine::ParseInt(argv[2]) : std::nullopt;
    const auto firstCase = argc > 3 ? engine::ParseInt(argv[3]) : 1;
    // Without SECONDS the first test already fails, so argv[1] is read only when it exists. The
    // name is checked here because Run looks it up with at, which throws on an unknown one.
    if (!seconds || !firstCase || !velmora::fuzz::kTargets.contains(argv[1])) {
        fmt::print(stderr, "usage: velmora-fuzz save|services|sheets|text SECONDS [FIRST_CASE]\n");
        return 2;
    }
    return velmora::fuzz::Run(argv[1], *seconds, *firstCase);
}

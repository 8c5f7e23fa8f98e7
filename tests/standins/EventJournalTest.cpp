// The real game with something hostile where its event journal goes, or with no room on the disk for it.

#include <sys/stat.h>

#include <csignal>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/storage/Json.h"
#include "standins/EventJournal.h"
#include "support/Fixtures.h"
#include "support/Process.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Each upgrade of the first ride records an event.
const std::string kUpgrades = "tap btnUpgrade\nstep 0.5\n" + [] {
    // Ten lines in all, each ended by a newline; Play counts those newlines to know how many
    // answers to wait for.
    std::string taps;
    for (int i = 0; i < 4; ++i) taps += "tap cardST00/upgradeButton\nstep 0.5\n";
    return taps;
}();

class EventJournalInTheGame : public testing::Test {
protected:
    // The disk looks full, to the game alone, while `diskFull` exists.
    Process Start() const {
        const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
        // The preloaded library comes before the sanitizer's runtime, which would refuse to start
        // with its link order check on. Options set outside are passed on after it.
        const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
        return Process(
            fmt::format("env LD_PRELOAD='{}' VELMORA_FULL_DISK_FLAG='{}' VELMORA_FULL_DISK_FOLDER='{}' "
                        "ASAN_OPTIONS='verify_asan_link_order=0:{}' {} --data-dir {} --save {}",
                        (programs / "libfull-disk.so").string(), diskFull.string(), data.path.string(),
                        sanitizerOptions ? sanitizerOptions : "", ProgramPath("velmora-drive"), data.path.string(),
                        FixturePath("mid-game").string()));
    }

    // Runs the lines to their last answer. A game that cannot get that far is killed: one stuck in a system call
    // would never end.
    static void Play(Process& drive, const std::string& lines) {
        // The output is counted from the game's start, so only newlines beyond this number answer
        // the new lines. Each line sent is expected to give one line back: kUpgrades waits for ten
        // more.
        const long before = std::ranges::count(drive.Output(), '\n');
        drive.Send(lines);
        const bool hasAnswered = Eventually(
            [&] { return std::ranges::count(drive.Output(), '\n') == before + std::ranges::count(lines, '\n'); });
        // The kill must come before the assertion, which returns from Play at once. That return
        // does not stop the calling test, so callers wrap Play in ASSERT_NO_FATAL_FAILURE.
        if (!hasAnswered) drive.Signal(SIGKILL);
        ASSERT_TRUE(hasAnswered) << drive.Errors();
    }

    // Counts occurrences, not whole lines, so a message still counts with its reason after it.
    static long TimesLogged(const std::string& log, std::string_view line) {
        long times = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++times;
        return times;
    }

    // A journal that cannot be opened gives no events. An object without an event name still
    // counts, as an empty string.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream file(journal);
        for (std::string line; std::getline(file, line);) events.push_back(engine::ParseJson(line).value("event", ""));
        return events;
    }

    // The flag is kept out of `data`, the folder that is to look full and that a test empties.
    // Both paths below are built from the folders, so they must be declared after them.
    TempFolder data;
    TempFolder outside;
    fs::path diskFull = outside.path / "disk-full";
    fs::path journal = data.path / EventJournal::kFile;
};

TEST_F(EventJournalInTheGame, APipeOrAFolderInItsPlaceIsLeftAloneAndToldOnce) {
    struct Case {
        std::string_view name;
        std::function<void(const fs::path&)> make;
        bool (*isIntact)(const fs::path&);
    };
    // A blocking open of a pipe for writing waits until someone reads. A game caught there gives
    // no answer, and Play kills it.
    const Case cases[] = {
        {"a pipe with no reader", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
         [](const fs::path& at) { return fs::is_fifo(at); }},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); },
         [](const fs::path& at) { return fs::is_directory(at) && fs::is_empty(at); }},
    };
    for (const auto& [name, make, isIntact] : cases) {
        SCOPED_TRACE(name);
        // Clears the last case's obstacle and whatever its game left, as mkfifo fails on a path
        // already taken.
        fs::remove_all(data.path);
        fs::create_directories(data.path);
        make(journal);

        Process drive = Start();
        ASSERT_NO_FATAL_FAILURE(Play(drive, "boot\n" + PassTheGreetings() + kUpgrades));
        EXPECT_EQ(drive.Finish(), 0);
        EXPECT_TRUE(isIntact(journal));
        EXPECT_EQ(TimesLogged(drive.Errors(), "Could not write to " + journal.string()), 1) << drive.Errors();
    }
}

TEST_F(EventJournalInTheGame, AFullDiskIsToldOnceAndTheJournalGoesOnOnceThereIsRoom) {
    Process drive = Start();
    ASSERT_NO_FATAL_FAILURE(Play(drive, "boot\n" + PassTheGreetings()));
    const size_t recorded = Events().size();

    outside.Write("disk-full", "");
    // Twenty-one lines: two runs of upgrades with a pause between, so that an error told again
    // later would be counted too.
    ASSERT_NO_FATAL_FAILURE(Play(drive, kUpgrades + "step 5\n" + kUpgrades));
    EXPECT_EQ(Events().size(), recorded);
    EXPECT_EQ(TimesLogged(drive.Errors(), "Could not write to " + journal.string()), 1) << drive.Errors();
    EXPECT_THAT(drive.Errors(), testing::HasSubstr(journal.string() + ": No space left on device."));

    fs::remove(diskFull);
    ASSERT_NO_FATAL_FAILURE(Play(drive, "tap cardST00/upgradeButton\nstep 0.5\n"));
    const std::vector<std::string> events = Events();
    // Must hold before the slice below, which starts at `recorded`. The slice leaves out events
    // from before the disk filled, so an old one cannot satisfy the check.
    ASSERT_GT(events.size(), recorded);
    EXPECT_THAT(std::vector(events.begin() + static_cast<long>(recorded), events.end()),
                testing::Contains("structureFunnel"));
    EXPECT_EQ(drive.Finish(), 0);
}

}  // namespace
}  // namespace velmora

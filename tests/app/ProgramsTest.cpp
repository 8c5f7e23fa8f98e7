// The two programs as a user meets them: options, exit codes, signals and bad input.

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

#include "core/save/PlayerSave.h"
#include "platform/storage/Files.h"
#include "support/Process.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// Runs the built velmora and velmora-drive programs as child processes and judges them as a user
// would, by exit code, output, error text and the files left behind. The shared state is one
// temporary folder, which most commands name as the data folder. A test prepares files there,
// starts a Process on a command line, sends it lines of input and calls Finish for the exit code
// before it checks the complete text. The test that needs a program still running waits on
// HasAnswered instead.
class Programs : public testing::Test {
protected:
    std::string Drive(const std::string& options = {}) const {
        return ProgramPath("velmora-drive") + " --data-dir " + folder.path.string() + ' ' + options;
    }
    // A missing file reads as empty text, so a check for content fails normally instead of
    // touching an empty optional.
    std::string Prefs() const { return engine::Files::Read(folder.path / "prefs.json").value_or(""); }
    // Either stream counts as an answer, but error text only when it starts with the program's own
    // prefix, so a stray line from a library does not end the wait.
    static bool HasAnswered(const Process& drive) {
        return Eventually([&] { return !drive.Output().empty() || drive.Errors().starts_with("velmora-drive:"); });
    }

    TempFolder folder;
};

TEST_F(Programs, ABadStartGetsOneClearLineAndLosesNothing) {
    const std::string prefs = R"({"precious":1})";
    // This file has two uses: each case must leave it unchanged, and as a regular file it cannot
    // hold the "/data" folder that one case asks for.
    const std::string notAFolder = folder.Write("prefs.json", prefs);
    const std::string game = ProgramPath("velmora") + " --data-dir " + folder.path.string();
    // Each pair is a command and a part of its expected message. With the display variables unset
    // and the runtime folder at /, no window can open; SDL's dummy driver gets past that and fails
    // at the GL context.
    const std::pair<std::string, std::string> cases[] = {
        {game + " --fullscreen", "unknown option --fullscreen"},
        {game + " --size 540", "WIDTHxHEIGHT"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/ " + game, "Cannot open a window"},
        {"env SDL_VIDEODRIVER=dummy " + game, "Cannot get a GL context"},
        {ProgramPath("velmora-drive"), "--data-dir is required"},
        {ProgramPath("velmora-drive") + " --data-dir " + notAFolder + "/data", "Cannot write to the data folder"},
        {Drive("--seed many"), "--seed"},
        {Drive("--settings " + folder.Write("cut.json", R"({"app":)").string()), "cut.json is not one JSON object"},
        {Drive("--assets /nowhere"), "Cannot read the settings file /nowhere"},
        {Drive("--save /nowhere.json"), "Cannot read the save /nowhere.json"},
    };
    for (const auto& [command, message] : cases) {
        SCOPED_TRACE(command);
        Process program(command);
        EXPECT_GT(program.Finish(), 0);
        EXPECT_THAT(program.Errors(), HasSubstr(message));
        // Exactly one newline means one finished line; the full text is printed when the count
        // differs.
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
        EXPECT_EQ(Prefs(), prefs);
    }
}

TEST_F(Programs, DamagedPreferencesAreSetAsideAndTheEndOfInputSaves) {
    folder.Write("prefs.json", "{\"half");
    Process drive(Drive());
    // Four lines go in but three answers are expected: the blank line gets none, and the unknown
    // "fly" does not stop "step 1" from working.
    drive.Send("boot\n\nfly\nstep 1\n");

    EXPECT_EQ(drive.Finish(), 0);
    // MatchesRegex must match the whole output, so an extra answer fails too.
    EXPECT_THAT(drive.Output(), testing::MatchesRegex("\\{\"ok\":true\\}\n"
                                                      "\\{\"ok\":false,\"error\":\"unknown command [^\n]*\n"
                                                      "\\{\"ok\":true\\}\n"));
    EXPECT_THAT(drive.Errors(), HasSubstr("prefs.json.damaged"));
    EXPECT_EQ(engine::Files::Read(folder.path / "prefs.json.damaged"), "{\"half");
    EXPECT_THAT(Prefs(), HasSubstr(PlayerSave::kSaveKey));
}

// A pipe would hang the start, and a link to a device would be read until memory ran out.
TEST_F(Programs, PreferencesThatAreNoFileAreRefusedWithAClearLine) {
    const auto prefs = folder.path / "prefs.json";
    // The cases hold functions because both use the same path: each node is made just before its
    // own run.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { ASSERT_EQ(::mkfifo(prefs.c_str(), 0600), 0); }, "prefs.json is a pipe"},
        {[&] { std::filesystem::create_symlink("/dev/zero", prefs); }, "prefs.json is a device"},
    };
    for (const auto& [make, reason] : cases) {
        SCOPED_TRACE(reason);
        make();
        Process drive(Drive());
        drive.Send("boot\n");
        EXPECT_EQ(drive.Finish(), 1);
        EXPECT_THAT(drive.Errors(), HasSubstr(reason + ", not the game's preferences. Move it away."));
        EXPECT_EQ(std::ranges::count(drive.Errors(), '\n'), 1) << drive.Errors();
        // This follows links, so it turns true only if the program put a regular file in place of
        // the pipe or the link.
        EXPECT_FALSE(std::filesystem::is_regular_file(prefs));
        // Removes the link itself, not the device behind it, and frees the path for the next case.
        std::filesystem::remove(prefs);
    }
}

// The game reads its design data while its window opens: damaged data must still stop it before it plays.
TEST_F(Programs, DamagedDesignDataStopsBothProgramsWithOneClearLine) {
    namespace fs = std::filesystem;
    const fs::path install = folder.path / "install";
    const fs::path baked = engine::Files::BakedPath();
    fs::create_directories(install / "bin");
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* program : {"velmora", "velmora-drive"}) fs::copy(programs / program, install / "bin");
    // The target is made absolute because a relative link would be resolved from the install
    // folder.
    fs::create_directory_symlink(fs::canonical(baked.parent_path() / "assets"), install / "assets");
    // Must come before the copy below, which does not create the data folder itself. Only the
    // database is cut short, so the message has to name it.
    folder.Write("install/data/database.json", R"({"cut)");
    fs::copy_file(baked / "tuning.json", install / "data/tuning.json");

    const std::string data = " --data-dir " + (folder.path / "data").string();
    // Under the leak checker, its summary of the window system's suppressed leak is no line of the game's.
    const std::string inAWindow = fmt::format(
        "env SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS={} "
        "LSAN_OPTIONS=\"${{LSAN_OPTIONS:-}}:print_suppressions=0\" "
        "xvfb-run -a -s '-nolisten tcp' ",
        kNoSessionBus);
    const std::string commands[] = {
        inAWindow + (install / "bin/velmora").string() + data,
        (install / "bin/velmora-drive").string() + data,
    };
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        Process program(command);
        program.Send("boot\n");
        EXPECT_GT(program.Finish(), 0);
        EXPECT_THAT(program.Errors(), HasSubstr("database.json is damaged. Build or install the game again."));
        EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
    }
}

// The first copy has the play in it; a second damaged save, with less, must not replace it.
TEST_F(Programs, TwoDamagedSavesInARowKeepBothCopiesAndTellThePlayerWhere) {
    // Cutting the save at 1500 characters leaves its JSON unfinished, provided the fixture is
    // longer than that.
    const std::string played =
        engine::Files::Read(engine::Files::BakedPath().parent_path() / "fixtures/saves/full-park.json")
            ->substr(0, 1500);
    const std::string worthless = R"({"sessionCount": 1, "isTutori)";
    // The order matters: the second run must find save.damaged already taken and move on to
    // save.damaged2. Both runs load the same damaged.json, rewritten in between.
    for (const auto& [text, copy] : {std::pair{played, "save.damaged"}, {worthless, "save.damaged2"}}) {
        SCOPED_TRACE(copy);
        Process drive(Drive("--save " + folder.Write("damaged.json", text).string()));
        drive.Send("boot\nui\n");
        // Unlike damaged design data, a damaged save does not stop the program: it exits with 0
        // and shows a panel.
        EXPECT_EQ(drive.Finish(), 0);
        const std::string kept = (folder.path / copy).string();
        EXPECT_THAT(drive.Output(), HasSubstr(R"("windows":["SaveDamagedPanel"])"));
        EXPECT_THAT(drive.Output(), HasSubstr("A copy of it is kept in " + kept));
        EXPECT_THAT(drive.Errors(), HasSubstr("The save is damaged. Its text is kept in " + kept));
    }
    EXPECT_EQ(engine::Files::Read(folder.path / "save.damaged"), played);
    EXPECT_EQ(engine::Files::Read(folder.path / "save.damaged2"), worthless);
}

TEST_F(Programs, ASecondCopyIsRefusedAndASignalSavesTheFirst) {
    Process first(Drive());
    // The huge step keeps the first program busy while the second one starts.
    first.Send("boot\nstep 1e9\n");
    // Without this wait the second program could reach the data folder first, and the wrong one
    // would be refused.
    ASSERT_TRUE(HasAnswered(first));

    Process second(Drive());
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("Another copy of the game"));

    first.Signal(SIGINT);
    // Exit code 0 shows that SIGINT was handled, even during the long step, and led to a normal
    // end.
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_THAT(Prefs(), HasSubstr(PlayerSave::kSaveKey));
}

TEST_F(Programs, TheSameSeedAndInputGiveTheSameGame) {
    const auto play = [&] {
        // Clears what the previous run saved, so both runs start from nothing.
        std::filesystem::remove_all(folder.path);
        Process drive(Drive("--seed 7 --now 1750000000"));
        drive.Send("boot\nstep 20\ntouch 270 480\naway 4000\nstep 5\nsave\nui\nstats\n");
        EXPECT_EQ(drive.Finish(), 0);
        return drive.Output();
    };
    const std::string first = play();
    // Two runs that failed in the same way would also compare equal, so the first must be free of
    // errors.
    EXPECT_THAT(first, testing::Not(HasSubstr("\"ok\":false")));
    EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace velmora

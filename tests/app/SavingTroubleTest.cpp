// A real game whose saves cannot be written for a while, or whose stored save cannot be read.

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/save/PlayerSave.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "support/Fixtures.h"
#include "support/Process.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::Json;
using engine::ParseJson;
using testing::HasSubstr;

// Each test runs the game as a process of its own on a fresh data folder and judges it by the
// answers it prints, by what it logs to its error output, and by the files it leaves. A command is
// answered with one line, so counting line ends tells how far a script has come.
class SavingTrouble : public testing::Test {
protected:
    // The disk fills up, as far as the game can tell, while `diskFull` exists.
    std::string Drive(const std::string& options) const {
        const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
        const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
        // ASan wants its runtime loaded before other libraries, which the preload would break, so
        // that check is turned off. Options already set for the tests follow it and stay in force.
        return fmt::format(
            "env LD_PRELOAD='{}' VELMORA_FULL_DISK_FLAG='{}' VELMORA_FULL_DISK_FOLDER='{}' "
            "ASAN_OPTIONS='verify_asan_link_order=0:{}' {} --data-dir {} {}",
            (programs / "libfull-disk.so").string(), diskFull.string(), data.path.string(),
            sanitizerOptions ? sanitizerOptions : "", ProgramPath("velmora-drive"), data.path.string(), options);
    }
    static std::string Fixture(std::string_view name) {
        return (Files::BakedPath().parent_path() / "fixtures/saves" / name).string();
    }
    // The save is JSON text kept as a string inside the preferences, hence the two parses. The
    // object check comes first because value() throws on anything else.
    Json StoredSave() const {
        const Json prefs = ParseJson(Files::Read(data.path / "prefs.json").value_or(""));
        return ParseJson(prefs.is_object() ? prefs.value(PlayerSave::kSaveKey, "") : "");
    }
    static long Answers(const Process& drive) { return std::ranges::count(drive.Output(), '\n'); }
    static long Times(std::string_view text, std::string_view line) {
        long times = 0;
        for (auto at = text.find(line); at != std::string_view::npos; at = text.find(line, at + 1)) ++times;
        return times;
    }
    // Cuts from the start of the last answer to the end of the output, so call it only once that
    // answer has fully arrived: without one, substr throws.
    static Json LastAnswer(const Process& drive) {
        const std::string output = drive.Output();
        return ParseJson(output.substr(output.rfind("{\"ok\"")));
    }

    TempFolder data;
    TempFolder outside;
    // Declared after `outside`, from which it is initialised. It lies outside the data folder, so
    // it is never among the game's own files.
    fs::path diskFull = outside.path / "disk-full";
};

// Marks the start of one run of failures in the log, so its count is the number of runs: one after
// the first failure, two after the second.
constexpr std::string_view kPreferencesKept = "The preferences are kept in memory until they can be written.";

// Root may write to any folder, unless it is made immutable.
void SetWritable(const fs::path& folder, bool isWritable) {
    // Either way, no entry can be made or removed in the folder, though a file already there could
    // still be written in place. That is enough here, since the game has to make its temporary
    // copy first.
    if (::geteuid() == 0) {
        const auto command = fmt::format("chattr {}i '{}'", isWritable ? '-' : '+', folder.string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    } else {
        fs::permissions(folder, fs::perms::owner_write, isWritable ? fs::perm_options::add : fs::perm_options::remove);
    }
}

TEST_F(SavingTrouble, AFullDiskOrABlockedFolderIsToldOnceAndLosesNothingOnceMended) {
    // The game writes this temporary copy rather than prefs.json itself, so every expected error
    // names it, and a folder of that name is enough to block saving.
    const fs::path obstacle = data.path / "prefs.json.tmp";
    // Whatever happens, the folder is left writable, so that it can be removed.
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> writableAgain(
        &data.path, [](const fs::path* folder) { SetWritable(*folder, true); });
    // `told` is looked for in the answers about the windows, `logged` in the error output. Each
    // case runs `fail` and `mend` twice, so `mend` has to undo `fail` completely.
    struct Case {
        std::string_view name;
        std::function<void()> fail, mend;
        std::string told, logged;
    };
    // The read-only case leaves the system's reason open, because it depends on who runs the test:
    // an immutable folder gives root "Operation not permitted", a missing write permission gives
    // others "Permission denied".
    const Case cases[] = {
        {"a full disk", [&] { outside.Write("disk-full", ""); }, [&] { fs::remove(diskFull); }, "The device is full",
         "Cannot write " + obstacle.string() + ": No space left on device."},
        {"something in the way", [&] { fs::create_directory(obstacle); }, [&] { fs::remove(obstacle); },
         "Remove " + obstacle.string(), "Cannot write " + obstacle.string() + ": Is a directory."},
        {"a read-only folder", [&] { SetWritable(data.path, false); }, [&] { SetWritable(data.path, true); },
         "Let it write to " + data.path.string(), "Cannot write " + obstacle.string() + ": "},
    };
    for (const auto& [name, fail, mend, told, logged] : cases) {
        SCOPED_TRACE(name);
        // The cases share one data folder, so what the previous one saved has to go first.
        fs::remove_all(data.path / "prefs.json");
        Process drive(Drive("--save " + Fixture("mid-game.json")));
        const std::string start = "boot\n" + PassTheGreetings() + "step 5\n";
        const long started = std::ranges::count(start, '\n');
        drive.Send(start);
        ASSERT_TRUE(Eventually([&] { return Answers(drive) == started; })) << drive.Errors();
        const Json before = StoredSave();

        fail();
        // Nine commands, hence `started + 9` below. The two absences make the game try to save
        // more than once within one run of failures, and `save` comes last so that LastAnswer
        // finds the state in play.
        drive.Send("tap btnUpgrade\nstep 1\ntap cardST00/upgradeButton\naway 60\nstep 1\naway 60\nstep 1\nui\nsave\n");
        ASSERT_TRUE(Eventually([&] { return Answers(drive) == started + 9; })) << drive.Errors();
        const Json inPlay = LastAnswer(drive)["save"];
        const std::string output = drive.Output();
        const std::string seen = output.substr(output.rfind("\"windows\""));
        EXPECT_THAT(seen, HasSubstr("SaveFailedPanel"));
        EXPECT_THAT(seen, HasSubstr(told));
        // Logged once, however often the game has tried again since.
        const std::string errors = drive.Errors();
        EXPECT_EQ(Times(errors, logged), 1) << errors;
        EXPECT_EQ(Times(errors, kPreferencesKept), 1) << errors;
        // The upgrade must have taken effect in play and still be missing on disk. Without the
        // first check, the comparison after the kill could pass with no upgrade bought at all.
        EXPECT_NE(inPlay["inventorySaveStructures"], before["inventorySaveStructures"]);
        EXPECT_EQ(StoredSave()["inventorySaveStructures"], before["inventorySaveStructures"]);

        mend();
        drive.Send("tap SaveFailedPanel/okButton\naway 60\nstep 0.5\nui\n");
        // Four more commands make 9 + 4 = 13, and the four of the second failure make 17.
        ASSERT_TRUE(Eventually([&] { return Answers(drive) == started + 13; })) << drive.Errors();
        // Output holds everything since the start, so the part already seen is cut off and only an
        // answer given after the mending can match.
        EXPECT_THAT(drive.Output().substr(output.size()), HasSubstr("Your progress is saved again."));

        // A new run of failures is told anew.
        fail();
        drive.Send("away 60\nstep 1\naway 60\nstep 1\n");
        ASSERT_TRUE(Eventually([&] { return Answers(drive) == started + 17; })) << drive.Errors();
        EXPECT_EQ(Times(drive.Errors(), kPreferencesKept), 2) << drive.Errors();
        mend();

        // SIGKILL leaves the game no chance to save on its way out, so the upgrade must have
        // reached the disk before.
        drive.Signal(SIGKILL);
        EXPECT_EQ(drive.Finish(), -1);
        // The upgrade bought while nothing could be saved.
        EXPECT_EQ(StoredSave()["inventorySaveStructures"], inPlay["inventorySaveStructures"]);
    }
}

// What stands where a file's temporary copy goes is no file of the player's: a pipe there blocked the game for good at
// its first write, a link was written through. Each is left as it is, the game plays on to its end, saves what it can,
// and says once why it cannot save the rest: the save to the player, the others in the log.
TEST_F(SavingTrouble, SomethingInAFilesTemporaryPlaceNeverHangsTheGameAndIsLeftAlone) {
    // The target of the link below. Its text would change if the game wrote through the link.
    const fs::path precious = outside.Write("precious", "not the game's");
    // Opening a pipe for writing normally waits until somebody reads from it, and nobody does
    // here.
    const auto pipe = [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0) << at; };
    const auto folder = [](const fs::path& at) { fs::create_directory(at); };
    const auto link = [&](const fs::path& at) { fs::create_symlink(precious, at); };
    const std::string inTheWay = "not a file that the game may replace.";
    struct Case {
        std::string file;
        std::function<void(const fs::path&)> block;
        std::string reason;
    };
    const Case cases[] = {
        {"prefs.json", pipe, "it is a pipe, " + inTheWay}, {"TimeEvents", pipe, "it is a pipe, " + inTheWay},
        {"mail.db", pipe, "it is a pipe, " + inTheWay},    {"removed-mail.json", pipe, "it is a pipe, " + inTheWay},
        {"removed-mail.json", folder, "Is a directory."},  {"TimeEvents", link, "it is a link, " + inTheWay},
    };
    // Builds the preferences as the game stores them, with the whole save as one string, so that
    // it starts from its own folder without `--save`.
    const std::string stored = engine::JsonText({{PlayerSave::kSaveKey, *Files::Read(Fixture("mid-game.json"))}});
    for (const auto& [file, block, reason] : cases) {
        const fs::path obstacle = data.path / (file + ".tmp");
        SCOPED_TRACE(obstacle.string());
        // Clears the previous obstacle along with the files. Of a link only the link itself is
        // removed, so `precious` survives.
        fs::remove_all(data.path);
        data.Write("prefs.json", stored);
        block(obstacle);
        // symlink_status looks at the link and not at its target. With status, a link replaced by
        // a regular file would go unnoticed.
        const fs::file_type kind = fs::symlink_status(obstacle).type();

        // The welcome mail is claimed, so that the service's stand-in writes down its removal.
        Process drive(Drive(""));
        drive.Send("boot\n" + PassTheGreetings() +
                   "tap btnSetting\ntap btnMailBox\nstep 0.5\ntap mail1/btnClaim\nstep 1\naway 60\nstep 1\nui\n");
        const auto exit = drive.FinishWithin(std::chrono::seconds(30));
        // A hang is recorded without ending the test, so the remaining cases still run, and `exit`
        // is not read while empty.
        if (!exit) {
            ADD_FAILURE() << "It hangs after " << Answers(drive) << " answers.\n" << drive.Errors();
            continue;
        }
        EXPECT_EQ(*exit, 0) << drive.Errors();

        EXPECT_EQ(fs::symlink_status(obstacle).type(), kind);
        EXPECT_EQ(Files::Read(precious), "not the game's");
        const std::string errors = drive.Errors();
        const std::string logged = "Cannot write " + obstacle.string() + ": " + reason;
        EXPECT_EQ(Times(errors, logged), 1) << errors;

        const bool isSave = file == "prefs.json";
        const std::string windows = LastAnswer(drive)["windows"].dump();
        // Checked in both directions: the panel has to appear for a blocked save and must stay
        // away for any other file.
        EXPECT_EQ(windows.find("SaveFailedPanel") != std::string::npos, isSave) << windows;
        if (isSave) {
            EXPECT_THAT(drive.Output(), HasSubstr("Remove " + obstacle.string()));
        } else {
            EXPECT_EQ(StoredSave()["mailBoxInventory"]["mailGot"], Json::array({1}));
        }
        // A blocked file is excused from its own check, while the others must have been written
        // all the same: one obstacle may not stop the rest.
        if (file != "removed-mail.json") {
            EXPECT_EQ(Files::Read(data.path / "removed-mail.json"), "[1]");
        }
        if (file != "TimeEvents") {
            EXPECT_THAT(Files::Read(data.path / "TimeEvents").value_or(""), HasSubstr("allEvents"));
        }
    }
}

}  // namespace
}  // namespace velmora

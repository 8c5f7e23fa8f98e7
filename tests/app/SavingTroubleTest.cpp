// A real game whose saves cannot be written for a while, or whose stored save cannot be read.

#include <gmock/gmock.h>

#include <unistd.h>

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

class SavingTrouble : public testing::Test {
protected:
    // The disk fills up, as far as the game can tell, while `diskFull` exists.
    std::string Drive(const std::string& options) const {
        const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
        const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
        return fmt::format(
            "env LD_PRELOAD='{}' VELMORA_FULL_DISK_FLAG='{}' VELMORA_FULL_DISK_FOLDER='{}' "
            "ASAN_OPTIONS='verify_asan_link_order=0:{}' {} --data-dir {} {}",
            (programs / "libfull-disk.so").string(), diskFull.string(), data.path.string(),
            sanitizerOptions ? sanitizerOptions : "", ProgramPath("velmora-drive"), data.path.string(), options);
    }
    static std::string Fixture(std::string_view name) {
        return (Files::BakedPath().parent_path() / "fixtures/saves" / name).string();
    }
    Json StoredSave() const {
        const Json prefs = ParseJson(Files::Read(data.path / "prefs.json").value_or(""));
        return ParseJson(prefs.is_object() ? prefs.value(PlayerSave::kSaveKey, "") : "");
    }
    static long Answers(const Process& drive) { return std::ranges::count(drive.Output(), '\n'); }
    static Json LastAnswer(const Process& drive) {
        const std::string output = drive.Output();
        return ParseJson(output.substr(output.rfind("{\"ok\"")));
    }

    TempFolder data;
    TempFolder outside;
    fs::path diskFull = outside.path / "disk-full";
};

// Root may write to any folder, unless it is made immutable.
void SetWritable(const fs::path& folder, bool isWritable) {
    if (::geteuid() == 0) {
        const auto command = fmt::format("chattr {}i '{}'", isWritable ? '-' : '+', folder.string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    } else {
        fs::permissions(folder, fs::perms::owner_write, isWritable ? fs::perm_options::add : fs::perm_options::remove);
    }
}

TEST_F(SavingTrouble, AFullDiskOrABlockedFolderIsToldOnceAndLosesNothingOnceMended) {
    const fs::path obstacle = data.path / "prefs.json.tmp";
    // Whatever happens, the folder is left writable, so that it can be removed.
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> writableAgain(
        &data.path, [](const fs::path* folder) { SetWritable(*folder, true); });
    struct Case {
        std::string_view name;
        std::function<void()> fail, mend;
        std::string told, logged;
    };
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
        fs::remove_all(data.path / "prefs.json");
        Process drive(Drive("--save " + Fixture("mid-game.json")));
        const std::string start = "boot\n" + PassTheGreetings() + "step 5\n";
        const long started = std::ranges::count(start, '\n');
        drive.Send(start);
        ASSERT_TRUE(Eventually([&] { return Answers(drive) == started; })) << drive.Errors();
        const Json before = StoredSave();

        fail();
        drive.Send("tap btnUpgrade\nstep 1\ntap cardST00/upgradeButton\naway 60\nstep 1\naway 60\nstep 1\nui\nsave\n");
        ASSERT_TRUE(Eventually([&] { return Answers(drive) == started + 9; })) << drive.Errors();
        const Json inPlay = LastAnswer(drive)["save"];
        const std::string output = drive.Output();
        const std::string seen = output.substr(output.rfind("\"windows\""));
        EXPECT_THAT(seen, HasSubstr("SaveFailedPanel"));
        EXPECT_THAT(seen, HasSubstr(told));
        // Logged once, however often the game has tried again since.
        const std::string errors = drive.Errors();
        long times = 0;
        for (auto at = errors.find(logged); at != std::string::npos; at = errors.find(logged, at + 1)) ++times;
        EXPECT_EQ(times, 1) << errors;
        EXPECT_NE(inPlay["inventorySaveStructures"], before["inventorySaveStructures"]);
        EXPECT_EQ(StoredSave()["inventorySaveStructures"], before["inventorySaveStructures"]);

        mend();
        drive.Send("tap SaveFailedPanel/okButton\naway 60\nstep 0.5\nui\n");
        ASSERT_TRUE(Eventually([&] { return Answers(drive) == started + 13; })) << drive.Errors();
        EXPECT_THAT(drive.Output().substr(output.size()), HasSubstr("Your progress is saved again."));

        drive.Signal(SIGKILL);
        EXPECT_EQ(drive.Finish(), -1);
        // The upgrade bought while nothing could be saved.
        EXPECT_EQ(StoredSave()["inventorySaveStructures"], inPlay["inventorySaveStructures"]);
    }
}

}  // namespace
}  // namespace velmora

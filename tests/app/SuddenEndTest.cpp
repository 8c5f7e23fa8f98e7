// What is left on disk when a real process is ended from outside.

#include <gmock/gmock.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/monkey/Dice.h"
#include "core/save/PlayerSave.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/text/DateTime.h"
#include "support/Fixtures.h"
#include "support/Process.h"

namespace velmora {
namespace {

using engine::Files;
using engine::Json;
using engine::ParseJson;

class SuddenEnd : public testing::Test {
protected:
    std::string Drive(const std::string& options) const {
        return fmt::format("{} --data-dir {} {}", ProgramPath("velmora-drive"), folder.path.string(), options);
    }
    static std::string FromMidGame() { return "--save " + FixturePath("mid-game").string(); }
    // Discarded unless both the preferences and the save in them are whole.
    Json StoredSave() const {
        const Json prefs = ParseJson(Files::Read(folder.path / "prefs.json").value_or(""));
        return ParseJson(prefs.is_object() ? prefs.value(PlayerSave::kSaveKey, "") : "");
    }
    static long Answers(const Process& drive) { return std::ranges::count(drive.Output(), '\n'); }

    TempFolder folder;
};

TEST_F(SuddenEnd, TerminationLosesNothing) {
    Process drive(Drive(FromMidGame()));
    const std::string script =
        "boot\n" + PassTheGreetings() + "step 30\ntap btnUpgrade\nstep 1\ntap cardST00/upgradeButton\nsave\n";
    drive.Send(script);
    ASSERT_TRUE(Eventually([&] { return Answers(drive) == std::ranges::count(script, '\n'); })) << drive.Errors();
    const Json before = StoredSave();
    const Json inPlay = ParseJson(drive.Output().substr(drive.Output().rfind("{\"ok\"")))["save"];

    drive.Signal(SIGTERM);
    // Its input stays open, so that only the signal can end it.
    ASSERT_TRUE(Eventually([&] { return StoredSave() != before; }));
    EXPECT_EQ(drive.Finish(), 0);

    for (const char* key : {"softCurrency", "inventorySaveStructures"}) {
        EXPECT_NE(inPlay[key], before[key]);
        EXPECT_EQ(StoredSave()[key], inPlay[key]);
    }
}

// Four games of fifty kills, which ctest runs side by side.
class Kills : public SuddenEnd, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(TwoHundred, Kills, testing::Range(0, 4));

// The game does nothing but leave for a minute, over and over, and so save. The time in a save tells which one it is.
TEST_P(Kills, WhileSavingLeaveTheOldSaveOrTheNew) {
    constexpr int kKills = 50;
    constexpr std::int64_t kMinute = 60;
    std::string script = "boot\n";
    for (int save = 0; save < 3000; ++save) script += "away 59.98333\n";
    Dice dice(GetParam());
    std::int64_t start = 1'750'075'200;
    int midWrite = 0;
    const auto gems = FixtureSave("mid-game")["hardCurrency"];

    for (int kill = 0; kill < kKills; ++kill) {
        Process drive(Drive(fmt::format("--now {} {}", start, kill == 0 ? FromMidGame() : "")));
        drive.Send(script);
        ASSERT_TRUE(Eventually([&] { return Answers(drive) >= 2; })) << drive.Errors();
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(20'000)));
        drive.Signal(SIGKILL);
        ASSERT_EQ(drive.Finish(), -1);
        midWrite += std::filesystem::exists(folder.path / "prefs.json.tmp");

        Json save = StoredSave();
        ASSERT_TRUE(save.is_object()) << "after kill " << kill;
        EXPECT_EQ(save["hardCurrency"], gems) << "after kill " << kill;
        const std::int64_t savedAt =
            engine::ToUnixSeconds(engine::ParseDateTime(save["dtOnPause"].get<std::string>()).value());
        const long finishedSaves = Answers(drive) - 1;
        EXPECT_THAT((savedAt - start) / kMinute + 1, testing::AnyOf(finishedSaves, finishedSaves + 1));
        EXPECT_THAT(drive.Errors(), testing::Not(testing::ContainsRegex("damaged| error: ")));
        start = savedAt + kMinute;
    }
    RecordProperty("killsInTheMiddleOfAWrite", midWrite);
}

}  // namespace
}  // namespace velmora

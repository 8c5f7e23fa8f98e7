// Saves and preferences made to break the game, met by the real program: whatever they hold, the player's play is not
// lost without a copy and a word, and the game never writes what its next start will not read.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "core/save/PlayerSave.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "support/Process.h"

namespace velmora {
namespace {

using engine::Json;
using testing::HasSubstr;
using testing::Not;

class HostileSaves : public testing::Test {
protected:
    std::string Drive(const std::string& options = {}) const {
        return ProgramPath("velmora-drive") + " --data-dir " + data.string() + " --now 1750000000 " + options;
    }
    static Json MidGame() {
        return engine::ParseJson(
            *engine::Files::Read(engine::Files::BakedPath().parent_path() / "fixtures/saves/mid-game.json"));
    }
    // The drive's answers, one JSON value a line.
    static std::vector<Json> Answers(const Process& drive) {
        std::vector<Json> answers;
        std::istringstream lines(drive.Output());
        for (std::string line; std::getline(lines, line);) answers.push_back(engine::ParseJson(line));
        return answers;
    }
    void WritePrefs(std::string_view text) const { folder.Write("data/prefs.json", text); }

    TempFolder folder;
    std::filesystem::path data = folder.path / "data";
};

TEST_F(HostileSaves, AValueThatCannotBeKeptCostsOnlyItselfAndTheSaveIsCopiedAsideAndThePlayerTold) {
    const Json intact = [&] {
        Process drive(Drive("--save " + folder.Write("intact.json", MidGame().dump()).string()));
        drive.Send("boot\nsave\n");
        EXPECT_EQ(drive.Finish(), 0);
        return Answers(drive).at(1)["save"];
    }();
    std::filesystem::remove_all(data);

    // Each damages one value of a game in the middle, and costs only that and what a start works out from it: the
    // badges of what the coins can buy, and what counts the levels. The last two lose what a game goes on from, so a
    // new game begins: the marks of the finished tutorial, then every value.
    struct Case {
        std::function<void(Json&)> edit;
        std::vector<std::string> costs;
        bool isNewGame = false;
    };
    const std::vector<std::string> coins = {"softCurrency", "unseenInventory"};
    const Case cases[] = {
        {[](Json& save) { save["hardCurrency"]["value"] = "170"; }, {"hardCurrency"}},
        {[](Json& save) { save["softCurrency"]["value"] = 1e308; }, coins},
        {[](Json& save) { save["softCurrency"] = "70M"; }, coins},
        {[](Json& save) { save["inventorySaveStructures"]["data"][1]["lv"] = "48"; },
         {"inventorySaveStructures", "softCurrency", "unseenInventory", "achievementsInventory", "eventInventory"}},
        // Nothing in the game takes this order below 0.
        {[](Json& save) { save["emojiRewardOrder"] = -1; }, {"emojiRewardOrder"}},
        {[](Json& save) {
             save["isTutorialSuccess"] = "yes";
             save["tutorialSteps"] = "4";
         },
         {},
         true},
        {[](Json& save) {
             for (Json& value : save) value = Json::array({"x"});
         },
         {},
         true},
    };
    for (const auto& [edit, costs, isNewGame] : cases) {
        std::filesystem::remove_all(data);
        Json save = MidGame();
        edit(save);
        const std::string text = save.dump();
        SCOPED_TRACE(text.substr(0, 300));
        Process drive(Drive("--save " + folder.Write("damaged.json", text).string()));
        drive.Send("boot\nui\nsave\n");
        ASSERT_EQ(drive.Finish(), 0);

        const std::vector<Json> answers = Answers(drive);
        ASSERT_EQ(answers.size(), 3u) << drive.Output();
        EXPECT_THAT(answers[1]["windows"].dump(), HasSubstr("SaveDamagedPanel"));
        const std::string told = isNewGame ? "Your saved game could not be read well enough to go on with it, so a "
                                             "new game begins."
                                           : "Some of your saved game could not be read, and that part starts afresh.";
        EXPECT_THAT(answers[1]["texts"].dump(), HasSubstr(told + " A copy of the save as it was is kept in " +
                                                          (data / "save.damaged").string() + '.'));
        EXPECT_EQ(engine::Files::Read(data / "save.damaged"), text);
        const Json& saved = answers[2]["save"];
        if (isNewGame) {
            EXPECT_EQ(saved["sessionCount"], 0);
            continue;
        }
        for (const auto& [key, value] : intact.items()) {
            if (std::ranges::find(costs, key) == costs.end()) {
                EXPECT_EQ(saved[key], value) << key;
            }
        }
        // The other rides keep their levels.
        const Json& levels = intact["inventorySaveStructures"]["data"];
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (i != 1) {
                EXPECT_EQ(saved["inventorySaveStructures"]["data"][i], levels[i]);
            }
        }
    }
}

// Records that leave their keys out take their defaults, and so many of them would make a file far beyond what a start
// reads.
TEST_F(HostileSaves, ASaveThatWouldGrowBeyondWhatAStartReadsIsNotWrittenAndThePlayerIsTold) {
    Json save = MidGame();
    for (int i = 0; i < 400'000; ++i) save["inventorySaveStructures"]["data"].push_back({{"lv", 0}});
    WritePrefs(Json{{PlayerSave::kSaveKey, save.dump()}}.dump());
    const auto prefs = engine::Files::Read(data / "prefs.json");

    Process first(Drive());
    first.Send("boot\naway 60\nui\n");
    ASSERT_EQ(first.Finish(), 0);
    EXPECT_THAT(first.Output(), HasSubstr("SaveFailedPanel"));
    EXPECT_THAT(first.Output(), HasSubstr("Your saved game has grown larger than the game can read back"));
    EXPECT_EQ(engine::Files::Read(data / "prefs.json"), prefs);

    Process second(Drive());
    second.Send("boot\nsave\n");
    ASSERT_EQ(second.Finish(), 0) << second.Errors();
    const std::vector<Json> answers = Answers(second);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1]["save"]["hardCurrency"], save["hardCurrency"]);
}

// Kept as records of defaults, these zeros made a document of 33 MB that every later save refused.
TEST_F(HostileSaves, WhatIsNotARecordIsLeftOutOfItsListSoTheNextSaveIsSmallAndWritten) {
    Json save = MidGame();
    Json& rides = save["inventorySaveStructures"]["data"];
    const Json intactRides = rides;
    for (int i = 0; i < 700'000; ++i) rides.push_back(0);
    const std::string text = save.dump();

    Process first(Drive("--save " + folder.Write("zeros.json", text).string()));
    first.Send("boot\naway 60\nui\n");
    ASSERT_EQ(first.Finish(), 0);
    const std::string windows = Answers(first).at(2)["windows"].dump();
    EXPECT_THAT(windows, HasSubstr("SaveDamagedPanel"));
    EXPECT_THAT(windows, Not(HasSubstr("SaveFailedPanel")));
    EXPECT_EQ(engine::Files::Read(data / "save.damaged"), text);
    // As small as the game in the middle was before the zeros.
    EXPECT_LT(std::filesystem::file_size(data / "prefs.json"), 2 * MidGame().dump().size());

    Process second(Drive());
    second.Send("boot\nui\nsave\n");
    ASSERT_EQ(second.Finish(), 0) << second.Errors();
    const std::vector<Json> answers = Answers(second);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_THAT(answers[1]["windows"].dump(), Not(HasSubstr("SaveDamagedPanel")));
    EXPECT_THAT(answers[1]["windows"].dump(), Not(HasSubstr("SaveFailedPanel")));
    const Json& kept = answers[2]["save"]["inventorySaveStructures"]["data"];
    ASSERT_EQ(kept.size(), intactRides.size());
    EXPECT_EQ(kept, intactRides);
    EXPECT_EQ(answers[2]["save"]["hardCurrency"], save["hardCurrency"]);
    EXPECT_FALSE(std::filesystem::exists(data / "save.damaged2"));
}

// The floating chest takes an order outside its sequence for its first reward, and the video emoji one past its end:
// those are the game's own values, saved as any other, and no damage.
TEST_F(HostileSaves, AnOrderThatTheGameSetsBackItselfIsNoDamage) {
    const std::tuple<std::string, int, int> cases[] = {{"floatingBoxRewardOrder", -1, 0},
                                                       {"floatingBoxRewardOrder", 2'000'000'000, 0},
                                                       {"emojiRewardOrder", 2'000'000'000, 2'000'000'000}};
    for (const auto& [key, value, saved] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, value));
        std::filesystem::remove_all(data);
        Json save = MidGame();
        save[key] = value;
        // Due, so that the time away brings a chest.
        save["floatingChestBoxTimePass"] = 1e6;
        Process drive(Drive("--save " + folder.Write("order.json", save.dump()).string()));
        // The back key closes the three windows of this start: what is new, the photo page and the event's how-to.
        drive.Send("boot\naway 5\nkey back\nkey back\nkey back\nui\nreveal Chest\ntap Chest\nui\nsave\n");
        ASSERT_EQ(drive.Finish(), 0) << drive.Errors();

        const std::vector<Json> answers = Answers(drive);
        ASSERT_EQ(answers.size(), 10u) << drive.Output();
        EXPECT_EQ(answers[5]["windows"], Json::array());
        EXPECT_FALSE(std::filesystem::exists(data / "save.damaged"));
        // The coins of the first reward.
        EXPECT_THAT(answers[8]["texts"].dump(), HasSubstr("A tip for your park"));
        EXPECT_EQ(answers[9]["save"][key], saved);
    }
}

TEST_F(HostileSaves, AStartReadsObjectsOfAnySizeInTimeAndInOrder) {
    std::string members;
    for (int i = 0; i < 300'000; ++i) members += fmt::format("\"k{}\":{},", i, i);
    const Json midGame = MidGame();
    std::string wideSave = midGame.dump();
    wideSave.insert(wideSave.size() - 1, "," + members.substr(0, members.size() - 1));
    const std::string prefs[] = {
        // The save among many other keys, and a key that comes again, whose value takes the first one's place.
        '{' + members + Json(PlayerSave::kSaveKey).dump() + ':' + Json(midGame.dump()).dump() + R"(,"k0":"again"})",
        Json{{PlayerSave::kSaveKey, wideSave}}.dump(),
    };
    for (const std::string& text : prefs) {
        std::filesystem::remove_all(data);
        WritePrefs(text);
        Process drive(Drive());
        drive.Send("boot\nsave\n");
        // A read that took the square of the keys' number would not be done in minutes.
        ASSERT_TRUE(Eventually([&] { return !drive.Output().empty(); }));
        EXPECT_EQ(drive.Finish(), 0);
        const std::vector<Json> answers = Answers(drive);
        ASSERT_EQ(answers.size(), 2u) << drive.Output();
        EXPECT_EQ(answers[0], Json({{"ok", true}}));
        EXPECT_EQ(answers[1]["save"]["hardCurrency"], midGame["hardCurrency"]);
        if (&text != &prefs[0]) continue;
        // Written back in the order read.
        const Json written = engine::ParseJson(*engine::Files::Read(data / "prefs.json"));
        ASSERT_GT(written.size(), 300'000u);
        EXPECT_EQ(written.begin().key(), "k0");
        EXPECT_EQ(written.begin().value(), "again");
        EXPECT_EQ(std::next(written.begin(), 300'000).key(), PlayerSave::kSaveKey);
    }
}

}  // namespace
}  // namespace velmora

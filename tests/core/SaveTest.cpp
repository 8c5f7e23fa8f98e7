/*
 * Checks how a save is read, written and kept through damage and failed writes. Most SaveDocument
 * tests place a text in Preferences before the game boots, then look at what the game made of it.
 * The Saving tests call Save on the running game's save or on a PlayerSave of their own, and two
 * of them block the write by putting a folder where the temporary file belongs. What reached
 * storage is mostly proved by reading it back, through Kill or Load.
 */
#include "core/save/PlayerSave.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/host/Clock.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Record.h"
#include "support/Player.h"

namespace velmora {
namespace {

using engine::Json;
using engine::Preferences;

// A save in which no field, at any depth, has its default.
Json EveryField() {
    return engine::ParseJson(
        engine::Files::Read(engine::Files::BakedPath().parent_path() / "fixtures/records/every-field.json").value());
}

PlayerOptions WithStoredText(std::string text) {
    PlayerOptions options;
    // The text is captured by value because the hook runs after this function has returned.
    options.beforeBoot = [text] { Preferences::SetString(PlayerSave::kSaveKey, text); };
    return options;
}

TEST(SaveDocument, RoundTripsItsSeventyKeysInOrder) {
    const Json stored = EveryField();
    PlayerSave save;
    ASSERT_TRUE(engine::FromJson(stored.dump(), save.data));

    EXPECT_EQ(stored.size(), 70u);
    // Comparing the dumped texts makes the order of the keys count too. A field added to the save
    // without a value in the fixture fails here, as the document then holds a key that the fixture
    // lacks.
    EXPECT_EQ(save.Document(), stored.dump());
}

TEST(SaveDocument, AnOlderSaveStartsWithDefaultsForWhatItLacks) {
    Player player = Player::New(WithStoredText(R"({"isTutorialSuccess": true, "sessionCount": 4, "retiredKey": [1],
        "hardCurrency": {"value": 2500, "notation": 0},
        "inventorySaveStructures": {"data": [{"uniqueID": "PR00", "lv": 1}, {"uniqueID": "ST00", "lv": 3}]}})"));
    player.Step(2s);

    // Booting counts a session, 4 to 5. The stored 2500 with notation 0 equals 2.5 with notation
    // 1, and the unknown retiredKey does no harm.
    EXPECT_EQ(Saved().sessionCount, 5);
    EXPECT_EQ(player.Gems(), SuperBigFloat(2.5f, 1));
    EXPECT_EQ(Saved().currentIslandSkin, "WD0000");
    EXPECT_TRUE(Save().IsNoAdVisitor());
}

TEST(SaveDocument, WronglyTypedValuesCostOnlyThemselves) {
    for (const Json& wrong : {Json(nullptr), Json::array({1, "two", nullptr}), Json("text"), Json(-1e300)}) {
        Json stored = EveryField();
        for (Json& value : stored) value = wrong;
        stored["isTutorialSuccess"] = true;
        // Only the notation is wrong here, so the good value beside it must survive: 7 gems with
        // notation 0.
        stored["hardCurrency"] = {{"value", 7}, {"notation", wrong}};
        stored["staffInventory"] = {{"datas", {wrong}}};

        PlayerOptions options = WithStoredText(stored.dump());
        options.expectedErrors = {"The save is damaged"};
        Player player = Player::New(options);
        player.Step(2s);

        EXPECT_EQ(player.Gems(), SuperBigFloat(7)) << wrong;
        EXPECT_TRUE(player.IsOpen("SaveDamagedPanel")) << wrong;
    }
}

// The copy of a save with play in it is what a player would ask support to restore: nothing may replace it.
TEST(SaveDocument, EachDamagedSaveIsKeptAsideAndThePlayerToldWhere) {
    const std::string played = EveryField().dump().substr(0, 900);
    const std::string worthless = R"({"sessionCount": 1, "isTutorialSuccess": tr)";
    std::string stored = played;
    PlayerOptions options;
    // Captured by reference, so each restart boots with the text the loop has just assigned.
    options.beforeBoot = [&stored] { Preferences::SetString(PlayerSave::kSaveKey, stored); };
    options.expectedErrors = {"The save is damaged"};
    Player player = Player::New(options);
    const auto copies = player.DataFolder() / PlayerSave::kDamagedSaveFile;

    bool isFirst = true;
    // The third round repeats the first text: the player is pointed to the existing .damaged copy
    // again and no third file appears.
    for (const auto& [text, copy] : {std::pair{played, ".damaged"}, {worthless, ".damaged2"}, {played, ".damaged"}}) {
        stored = text;
        // Player::New has already booted with the first text, so only later rounds restart.
        if (!std::exchange(isFirst, false)) player.Restart();
        SCOPED_TRACE(copy);
        EXPECT_TRUE(player.IsOpen("SaveDamagedPanel"));
        EXPECT_THAT(player.TextOf("SaveDamagedPanel/txtDamaged"),
                    testing::HasSubstr((std::filesystem::path(copies) += copy).string()));
        player.Tap("SaveDamagedPanel/okButton");
        EXPECT_EQ(player.Coins(), Tuning().startGameSoftCurrency);
    }
    EXPECT_EQ(engine::Files::Read(std::filesystem::path(copies) += ".damaged"), played);
    EXPECT_EQ(engine::Files::Read(std::filesystem::path(copies) += ".damaged2"), worthless);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(copies) += ".damaged3"));
}

TEST(Saving, WaitsForTheWorldAndKeepsTheQuitStampUntilItsEarningsAreCollected) {
    Player player = Player::New();
    PlayerSave save;
    int callbacks = 0;
    // Removing the key makes its presence later a sign that this object wrote it.
    Preferences::DeleteKey(PlayerSave::kSaveKey);

    // Before isReadyToSave is set, the call neither writes nor runs its callback, which is why the
    // count is 1 after the second call.
    save.Save(false, [&] { ++callbacks; });
    EXPECT_FALSE(Preferences::HasKey(PlayerSave::kSaveKey));

    save.isReadyToSave = true;
    save.Save(false, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    const std::string firstStamp = save.data.dtOnQuit;
    const auto playedBefore = save.data.totalPlaySeconds;

    player.Step(3s);
    save.Save();
    // The quit stamp moves once the earnings are collected, but not on Save(true), so the next
    // call still leaves it alone and the one after renews it.
    save.isCollectedOfflineIdleEarn = true;
    save.Save(true);
    EXPECT_EQ(save.data.dtOnQuit, firstStamp);
    save.Save();
    EXPECT_GT(save.data.dtOnQuit, firstStamp);
    EXPECT_NEAR(static_cast<double>(save.data.totalPlaySeconds - playedBefore), 3, 1);
}

TEST(Saving, AFailedWriteIsNotReportedAsSavedAndTheNextOneCatchesUp) {
    Player player = Player::From("mid-game");
    const auto obstacle = player.DataFolder() / "prefs.json.tmp";
    int saves = 0;
    Save().GiveMeHardCurrency(7);
    const SuperBigFloat gems = player.Gems();

    // A folder with the name of the temporary file makes the write fail until it is removed.
    std::filesystem::create_directory(obstacle);
    player.ExpectError("Cannot write");
    Save().Save(true, [&] { ++saves; });
    EXPECT_EQ(saves, 0);

    std::filesystem::remove(obstacle);
    Save().Save(true, [&] { ++saves; });
    EXPECT_EQ(saves, 1);
    player.Kill();
    // Gems read after Kill come from storage, so the 7 given before the failed write were not
    // lost.
    EXPECT_EQ(player.Gems(), gems);
}

TEST(Saving, ThePlayerIsToldOnceThatSavingFailsAndThenThatItWorksAgain) {
    Player player = Player::From("mid-game");
    const auto obstacle = player.DataFolder() / "prefs.json.tmp";
    std::filesystem::create_directory(obstacle);
    player.ExpectError("Cannot write " + obstacle.string());

    player.Away(60s);
    EXPECT_TRUE(player.IsOpen("SaveFailedPanel"));
    EXPECT_THAT(player.TextOf("SaveFailedPanel/txtCannotSave"),
                testing::HasSubstr("Something is in the way of the save, so your progress cannot be saved. Remove " +
                                   obstacle.string()));
    ASSERT_TRUE(Save().SaveTrouble());
    EXPECT_EQ(Save().SaveTrouble()->file, obstacle);
    player.Tap("SaveFailedPanel/okButton");

    // Each save point tries again, and says nothing more while it fails.
    player.Away(60s);
    EXPECT_FALSE(player.IsOpen("SaveFailedPanel"));
    EXPECT_FALSE(player.Sees("Your progress is saved again."));

    Save().GiveMeHardCurrency(7);
    const SuperBigFloat gems = player.Gems();
    std::filesystem::remove(obstacle);
    player.Away(60s);
    EXPECT_TRUE(player.Sees("Your progress is saved again."));
    EXPECT_FALSE(Save().SaveTrouble());
    player.Kill();
    EXPECT_EQ(player.Gems(), gems);
}

TEST(Saving, AFileSaveIsFoundAgainTheNextDayAndCanBeDeleted) {
    Player player = Player::New();
    PlayerSave save;
    save.isUseSavePath = save.isReadyToSave = true;
    // The date is read at each call, because the clock moves on by a day between the two checks.
    const auto named = [] {
        const engine::Calendar today = engine::CalendarOf(engine::Clock::LocalNow());
        return fmt::format("NewSave_{}-{:02}-{:02}", today.year, today.month, today.day);
    };
    save.GiveMeHardCurrency(42);
    save.Save();
    EXPECT_EQ(save.saveName, named());

    // 25 hours reach a later date from any time of day, so Load cannot rely on today's name and
    // has to find the earlier save.
    player.Away(25h);
    save.ClearDataAsset();
    EXPECT_TRUE(save.Load());
    EXPECT_EQ(save.data.hardCurrency, SuperBigFloat(42));

    // A game begun afresh that day saves beside it, and is the one found next.
    save.ClearDataAsset();
    save.isReadyToSave = true;
    save.GiveMeHardCurrency(7);
    save.Save();
    EXPECT_EQ(save.saveName, named());
    save.ClearDataAsset();
    EXPECT_TRUE(save.Load());
    EXPECT_EQ(save.data.hardCurrency, SuperBigFloat(7));

    save.DeleteSave();
    // Neither day's save may be found any more.
    EXPECT_FALSE(save.Load());
}

}  // namespace
}  // namespace velmora

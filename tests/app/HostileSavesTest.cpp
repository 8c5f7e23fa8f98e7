// Saves and preferences made to break the game, met by the real program: whatever they hold, the player's play is not
// lost without a copy and a word, and the game never writes what its next start will not read.

#include <gmock/gmock.h>

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>

#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "core/save/ListBounds.h"
#include "core/save/PlayerSave.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "support/Fixtures.h"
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
    // A start from a damaged save that tells the player, keeps its text aside whole and writes what it kept, in under
    // `mostPrefsBytes`; then the save as the next start reads it, without a word.
    Json SetAsideAndReadAgain(const std::string& text, std::uintmax_t mostPrefsBytes) const {
        Process first(Drive("--save " + folder.Write("damaged.json", text).string()));
        first.Send("boot\naway 60\nui\n");
        EXPECT_EQ(first.Finish(), 0);
        const std::vector<Json> told = Answers(first);
        const std::string windows = told.size() == 3 ? told[2]["windows"].dump() : "";
        EXPECT_THAT(windows, HasSubstr("SaveDamagedPanel"));
        EXPECT_THAT(windows, Not(HasSubstr("SaveFailedPanel")));
        EXPECT_EQ(engine::Files::Read(data / "save.damaged"), text);
        EXPECT_LT(std::filesystem::file_size(data / "prefs.json"), mostPrefsBytes);

        Process second(Drive());
        second.Send("boot\nui\nsave\n");
        EXPECT_EQ(second.Finish(), 0) << second.Errors();
        const std::vector<Json> answers = Answers(second);
        if (answers.size() != 3) {
            ADD_FAILURE() << second.Output();
            return {};
        }
        EXPECT_THAT(answers[1]["windows"].dump(), Not(HasSubstr("SaveDamagedPanel")));
        EXPECT_THAT(answers[1]["windows"].dump(), Not(HasSubstr("SaveFailedPanel")));
        EXPECT_FALSE(std::filesystem::exists(data / "save.damaged2"));
        return answers[2]["save"];
    }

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

// Records that leave their keys out take their defaults. As many as their list keeps add only kilobytes, but a save
// that is all but as large as a start reads cannot take even those.
TEST_F(HostileSaves, ASaveThatWouldGrowBeyondWhatAStartReadsIsNotWrittenAndThePlayerIsTold) {
    Json save = MidGame();
    Json& rides = save["inventorySaveStructures"]["data"];
    while (rides.size() < bounds::kStructures) rides.push_back({{"lv", 0}});
    // A text that nothing reads makes the preferences all but as large as a start reads.
    constexpr std::size_t kMostPreferences = std::size_t{16} << 20;
    const std::size_t unpadded = Json{{PlayerSave::kSaveKey, save.dump()}}.dump().size();
    save["facebookInventory"]["playerLoginToken"] = std::string(kMostPreferences - unpadded - 1'000, 'x');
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
    // As small as the game in the middle was before the zeros.
    const Json read = SetAsideAndReadAgain(save.dump(), 2 * MidGame().dump().size());

    const Json& kept = read["inventorySaveStructures"]["data"];
    ASSERT_EQ(kept.size(), intactRides.size());
    EXPECT_EQ(kept, intactRides);
    EXPECT_EQ(read["hardCurrency"], save["hardCurrency"]);
}

// Each kept as a record of defaults and written whole, these made a document of 23 MB that every later save refused,
// and no copy was kept.
TEST_F(HostileSaves, AListLongerThanAGameMakesIsCutSoTheNextSaveIsWritten) {
    Json save = MidGame();
    Json& rows = save["eventInventory"]["achievementsDatas"];
    for (int i = 0; i < 150'000; ++i) rows.push_back({{"lv", 0}});
    // As small as the game in the middle, and as many rows as an event's achievements could ever have.
    const Json read = SetAsideAndReadAgain(save.dump(), 100'000);

    EXPECT_LE(read["eventInventory"]["achievementsDatas"].size(), bounds::kEventAchievements);
    EXPECT_EQ(read["hardCurrency"], save["hardCurrency"]);
}

// Every list of the save, its own elements and then the largest ones up to its bound, and a few more. The first start
// leaves out those beyond, writes the rest, and keeps a copy; the next start reads them back whole: with every list at
// its bound the save is still within what a start reads.
TEST_F(HostileSaves, EveryListKeepsWhatItHoldsUpToItsBoundAndReadsBackWhole) {
    const Json badge = {{"uid", "SP0202"}, {"isSeenAble", true}, {"isSeen", false}};
    const Json amount = {{"value", 999.125}, {"notation", 12}};
    const Json row = {{"groupId", 12}, {"id", 100},        {"eventId", 20260101},    {"progress", amount},
                      {"lv", 3},       {"isClaim", false}, {"RewardAmount", "0.25"}, {"isComplete", true}};
    const std::string friendId = "10224567890123456";
    const std::string friendName = "Friend With A Rather Long Name";
    // A picture of 128 x 128 pixels that does not compress, as Base64.
    const std::string picture(88'000, 'Q');
    struct List {
        std::string pointer;
        std::size_t bound;
        Json element;
    };
    const List lists[] = {
        {"/inventorySaveStructures/data",
         bounds::kStructures,
         {{"uniqueID", "ST99"}, {"lv", 200}, {"skins_uid", "ST9901"}}},
        {"/inventorySaveStructures/investSaveData", bounds::kInvestments, "IV0029"},
        {"/coinBoosterInventory/data",
         bounds::kBoosters,
         {{"uid", "BC06"}, {"isCooldown", false}, {"currentTimer", 86400.5}, {"cooldownTimer", 86400.5}}},
        {"/floatingChestBoxInventory/data", bounds::kChestSlots, {{"worldIndex", 3}, {"index", 12}}},
        {"/floatingChestBoxInventory/boostGained", bounds::kStructures, "ST14"},
        {"/floatingChestBoxInventory/boostTime",
         bounds::kStructures,
         {{"uid", "ST14"}, {"effect", 2.5}, {"duration", 86400}, {"timestamp", 1750000000}}},
        {"/questInventory/tutorialData", bounds::kQuests, {{"uid", "QT0030"}, {"progress", amount}}},
        {"/skinsInventory/m_skin", bounds::kSkins, {{"uid", "WD0001"}, {"isBought", true}, {"isSeen", true}}},
        {"/iapCountdownInventory/datas",
         bounds::kCatalogue,
         {{"uid", "SP0202"}, {"timer", 86400.5}, {"isExpired", false}}},
        {"/iapCooldownInventory/datas",
         bounds::kCatalogue,
         {{"uid", "SP0602"}, {"timer", 86400.5}, {"isCooldownEnd", false}}},
        {"/iapAmountInventory/datas", bounds::kCatalogue, {{"uid", "SP0602"}, {"amount", 2000000000}}},
        {"/dailyRewardInventory/data",
         bounds::kCatalogue,
         {{"uid", "SP0400"}, {"day", 29}, {"maxDay", 30}, {"timeToCollect", 86400.5}}},
        {"/iapBundleBoughtInventory/data", bounds::kCatalogue, {{"uid", "SP0205"}}},
        {"/unseenInventory/notificationsCoinBooster/datas", bounds::kBoosters, badge},
        {"/unseenInventory/notificationsIAP/datas", bounds::kCatalogue, badge},
        {"/unseenInventory/notificationsUpgrade/datas", bounds::kStructures, badge},
        {"/unseenInventory/notificationIAPOffer/datas", bounds::kCatalogue, badge},
        {"/unseenInventory/notificationEvent/datas", bounds::kEventBadges, badge},
        {"/unseenInventory/notificationEventShop/datas", bounds::kEventShopItems, badge},
        {"/unseenInventory/forceShowIAPInfoData/datas", bounds::kCatalogue, {{"uid", "SP0202"}}},
        {"/iapOfflineCatalogInventory/datas",
         bounds::kCatalogue,
         {{"sku", "velmora_starterpack_1"},
          {"localizedTitle", "Starter pack (Velmora: an idle park)"},
          {"localizedPriceString", "1.234,99 US$"},
          {"localizedPrice", 1234.99}}},
        {"/staffInventory/datas",
         bounds::kStaff,
         {{"uid", "STF15"}, {"lv", 30}, {"isReadyToTap", true}, {"timer", 86400.5}}},
        {"/staffCardInventory/datas", bounds::kStaff, {{"uid", "STF15"}, {"amount", amount}}},
        {"/inviteFriendsInventory/datas",
         bounds::kFriends,
         {{"id", friendId}, {"name", friendName}, {"profilePicture", ""}, {"isInvited", true}}},
        {"/inviteFriendsInventory/piersData/friend_ids", bounds::kFriends, friendId},
        {"/inviteFriendsInventory/piersData/friendsProfilePictureSaveDatas",
         bounds::kFriendPictures,
         {{"id", "not invited"}, {"profilePictures", picture}}},
        {"/inviteFriendsInventory/piersData/facebookNameDatas",
         bounds::kFriends,
         {{"name", friendName}, {"id", friendId}}},
        {"/mailBoxInventory/mailGot", bounds::kMails, -2000000000},
        {"/eventInventory/achievementsDatas", bounds::kEventAchievements, row},
        {"/eventInventory/shopDatas", bounds::kEventShopItems, row},
        {"/upgrade_Manager_Inventory/datas", bounds::kStructures, {{"uid", "ST14"}}},
        {"/upgrade_Manager_Effect_Inventory/datas",
         bounds::kStructures,
         {{"uid", "ST14"}, {"duration", 86400.5}, {"cooldown", 86400.5}}},
        {"/analyticsData/unlockData",
         bounds::kStructures,
         {{"UID", "ST14"}, {"currentLevel", 200}, {"timeStamp", 1750000000}}},
    };
    // Beyond the bound, three elements that hold the first key alone, marked.
    constexpr std::string_view kMarked = "left out";
    const auto marked = [kMarked](const Json& element) {
        const auto mark = [kMarked](const Json& value) { return value.is_string() ? Json(kMarked) : Json(7777777); };
        return element.is_object() ? Json{{element.begin().key(), mark(element.begin().value())}} : mark(element);
    };
    Json save = MidGame();
    for (const auto& [pointer, bound, element] : lists) {
        Json& list = save[Json::json_pointer(pointer)];
        if (!list.is_array()) list = Json::array();
        while (list.size() < bound) list.push_back(element);
        for (int i = 0; i < 3; ++i) list.push_back(marked(element));
    }
    const std::string text = save.dump();

    Process first(Drive("--save " + folder.Write("lists.json", text).string()));
    first.Send("boot\naway 60\nui\n");
    ASSERT_EQ(first.Finish(), 0) << first.Errors().substr(0, 3000);
    const std::string windows = Answers(first).at(2)["windows"].dump();
    EXPECT_THAT(windows, HasSubstr("SaveDamagedPanel"));
    EXPECT_THAT(windows, Not(HasSubstr("SaveFailedPanel")));
    EXPECT_EQ(engine::Files::Read(data / "save.damaged"), text);
    // The next start reads no more than 16 MB of preferences.
    std::cout << "A save with every list at its bound: " << std::filesystem::file_size(data / "prefs.json")
              << " bytes of preferences\n";

    Process second(Drive());
    second.Send("boot\nui\nsave\n");
    ASSERT_EQ(second.Finish(), 0) << second.Errors().substr(0, 3000);
    const std::vector<Json> answers = Answers(second);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_THAT(answers[1]["windows"].dump(), Not(HasSubstr("SaveDamagedPanel")));
    EXPECT_FALSE(std::filesystem::exists(data / "save.damaged2"));
    const Json& saved = answers[2]["save"];
    EXPECT_EQ(saved["hardCurrency"], save["hardCurrency"]);
    for (const auto& [pointer, bound, element] : lists) {
        SCOPED_TRACE(pointer);
        const Json& list = saved[Json::json_pointer(pointer)];
        EXPECT_LE(list.size(), bound);
        EXPECT_THAT(list.dump(), Not(HasSubstr(kMarked)));
        EXPECT_THAT(list.dump(), Not(HasSubstr("7777777")));
    }
}

// Each timer is written whole, so that these, within the bytes read, were written back eleven times as large: never,
// at every start.
TEST_F(HostileSaves, TimersBeyondWhatTheGameKeepsAreLeftOutSoTheTimersAreWrittenAgain) {
    std::string timers;
    for (int i = 0; i < 5'900; ++i) timers += fmt::format("{}{{\"days\":0}}", i > 0 ? "," : "");
    const std::string text = "{\"allEvents\":[" + timers + "]}";
    ASSERT_LT(text.size(), 65'536u);
    folder.Write("data/TimeEvents", text);

    const std::string save = "--save " + folder.Write("mid-game.json", MidGame().dump()).string();
    Process first(Drive(save));
    first.Send("boot\nstep 3\n");
    ASSERT_EQ(first.Finish(), 0);
    EXPECT_THAT(first.Errors(), Not(HasSubstr("Cannot write")));
    EXPECT_THAT(first.Errors(), HasSubstr("TimeEvents holds 5800 values that its timers cannot keep"));
    const Json written = engine::ParseJson(engine::Files::Read(data / "TimeEvents").value_or(""));
    ASSERT_TRUE(written.is_object());
    EXPECT_EQ(written["allEvents"].size(), 100u);

    Process second(Drive());
    second.Send("boot\nstep 3\n");
    ASSERT_EQ(second.Finish(), 0);
    EXPECT_THAT(second.Errors(), Not(HasSubstr("TimeEvents")));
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

// Each file beside the park, all but as large as a start reads it, in the shape that its writing makes longest: the
// preferences as many tiny keys that are not the game's, which indenting lengthened by a third, or as numbers that came
// back four times as long; the removed mails as numbers that came back three times as long; the store's ledger as
// purchases of one field, each written with both; the mail database as other tables, to which the mails' table adds
// pages. A start, a claimed mail and a pause wrote none of them back.
TEST_F(HostileSaves, EveryFileAStartReadsIsWrittenBackWithinWhatTheNextStartReads) {
    const std::string stored = Json{{PlayerSave::kSaveKey, MidGame().dump()}}.dump();
    // The save, then members of `value` up to all but the 16 MB that a start reads, leaving room for the save to grow.
    const auto prefs = [&](std::string_view value) {
        std::string text = stored;
        text.pop_back();
        for (int key = 0; text.size() < (std::size_t{16} << 20) - 100'000; ++key) {
            text += fmt::format(",\"{}\":{}", key, value);
        }
        return text + '}';
    };
    std::string numbers = "[1e9";
    while (numbers.size() + 4 < 65'536) numbers += ",1e9";
    numbers += ']';
    // A hundred purchases of each kind, the most that a ledger holds, with ids as long as the bytes allow.
    const auto purchases = [](char kind) {
        std::string list;
        for (int i = 0; i < 100; ++i) list += fmt::format("{}{{\"id\":\"{}{:0>315}\"}}", i ? "," : "", kind, i);
        return list;
    };
    const std::string ledger = "{\"unconfirmed\":[" + purchases('u') + "],\"owned\":[" + purchases('o') + "]}";
    ASSERT_LT(ledger.size(), 65'536u);
    ASSERT_GT(ledger.size(), 65'000u);

    // A database of pages of 64 KB, all but 1 MB of them, that lacks the mail table: the table and its counter take
    // two pages more.
    const std::string otherTables = [&] {
        const auto file = folder.path / "other.db";
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("PRAGMA page_size = 65536; CREATE TABLE other (b BLOB)");
        while (database.execAndGet("PRAGMA page_count").getInt() < 15) {
            database.exec("INSERT INTO other VALUES (zeroblob(1000))");
        }
        return *engine::Files::Read(file);
    }();
    ASSERT_LE(otherTables.size(), std::size_t{1} << 20);

    struct Case {
        std::string file;
        std::string text;
        std::string logged;  // what the start says it left out
    };
    const Case cases[] = {
        {"prefs.json", prefs("0"), ""},
        {"prefs.json", prefs("1e15"), "values that the game never reads and that would be written back"},
        {"removed-mail.json", numbers, "removed-mail.json holds 11383 values that are not mail ids"},
        {"test-store.json", ledger, "test-store.json is damaged or larger than a ledger grows"},
        {"mail.db", otherTables, "mail.db has no room for the mail table"},
    };
    for (const auto& [file, text, logged] : cases) {
        SCOPED_TRACE(file + ' ' + text.substr(text.size() - 40));
        std::filesystem::remove_all(data);
        WritePrefs(stored);
        folder.Write("data/" + file, text);

        // The welcome mail is claimed, so that its removal is written down, and the pause saves.
        Process first(Drive());
        first.Send("boot\n" + PassTheGreetings() +
                   "tap btnSetting\ntap btnMailBox\nstep 0.5\ntap mail1/btnClaim\nstep 1\naway 60\nstep 1\n");
        ASSERT_EQ(first.Finish(), 0) << first.Errors().substr(0, 3000);
        EXPECT_THAT(first.Errors(), Not(HasSubstr("Cannot write"))) << first.Errors().substr(0, 3000);
        if (!logged.empty()) {
            EXPECT_THAT(first.Errors(), HasSubstr(logged));
        }
        EXPECT_THAT(engine::Files::Read(data / "removed-mail.json").value_or(""), HasSubstr("1]"));
        if (file != "removed-mail.json" && !logged.empty()) {
            EXPECT_EQ(engine::Files::Read(data / (file + ".damaged")), text);
        }

        // The next start reads back whole what the first one wrote, and says nothing of it.
        Process second(Drive());
        second.Send("boot\nsave\n");
        ASSERT_EQ(second.Finish(), 0) << second.Errors().substr(0, 3000);
        std::istringstream lines(second.Errors());
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(line.find(file) == std::string::npos || line.find(" info: ") != std::string::npos) << line;
        }
        const std::vector<Json> answers = Answers(second);
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[1]["save"]["mailBoxInventory"]["mailGot"], Json::array({1}));
        if (logged.empty()) {
            // Every key that the game does not know is kept, beside those that the game adds.
            const Json read = engine::ParseJson(text);
            const Json written = engine::ParseJson(*engine::Files::Read(data / "prefs.json"));
            EXPECT_GE(written.size(), read.size());
            EXPECT_TRUE(written.contains(std::prev(read.end()).key()));
        }
    }
}

}  // namespace
}  // namespace velmora

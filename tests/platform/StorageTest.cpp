#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "platform/host/StartupError.h"
#include "platform/scene/Log.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Record.h"
#include "platform/storage/Settings.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;

enum class Size { Small, Large = 5 };

struct Seat {
    int number = 7;
    void Fields(Record& r) { r("number", number); }
};

struct Ride {
    std::string name = "wheel";
    bool open = true;
    int level = 1;
    std::int64_t stamp = 0;
    float speed = 0.1f;
    Size size = Size::Large;
    std::optional<double> bonus;
    std::shared_ptr<Seat> best = std::make_shared<Seat>();
    std::vector<std::shared_ptr<Seat>> seats;
    std::vector<bool> flags;
    std::map<std::string, int> counts;

    void Fields(Record& r) {
        r("name", name);
        r("open", open);
        r("level", level);
        r("stamp", stamp);
        r("speed", speed);
        r("size", size);
        r("bonus", bonus);
        r("best", best);
        r("seats", seats);
        r("flags", flags);
        r("counts", counts);
    }
};

TEST(Record, WritesWhatItReadInFieldOrder) {
    const std::string text = R"({"name":"ñ\"","open":false,"level":-3,"stamp":9007199254740993,"speed":0.3,"size":0,)"
                             R"("bonus":2.5,"best":{"number":1},"seats":[{"number":2}],"flags":[true,false],)"
                             R"("counts":{"a":1}})";
    Ride ride;
    const auto keptElsewhere = ride.best;

    ASSERT_TRUE(FromJson(text, ride));

    EXPECT_EQ(ToJson(ride), text);
    EXPECT_EQ(keptElsewhere->number, 1);
}

TEST(Record, FloatsComeBackExactly) {
    for (const float value : {0.1f, 999.99994f, 1e-45f, 3.4028235e38f, 7.038531e-26f, -16777216.0f}) {
        Ride read;
        FromJson(ToJson(Ride{.speed = value}), read);
        EXPECT_EQ(read.speed, value);
    }
}

TEST(Record, WrongTypesAndUnknownKeysLeaveTheDefaults) {
    Ride ride;
    ASSERT_TRUE(FromJson(R"({"name":4,"open":"no","level":3000000000,"stamp":1.5,"speed":1e60,"size":"big",)"
                         R"("bonus":[],"best":null,"seats":{},"counts":[1],"later":1})",
                         ride));
    EXPECT_EQ(ToJson(ride), ToJson(Ride{}));
}

// Kept as defaults, a list of many small wrong things would be written back many times larger than it was read.
TEST(Record, LeavesOutOfAListOrTableWhatIsNotOneOfItsValues) {
    Ride ride;
    Record::Damage damage;
    ASSERT_TRUE(FromJson(R"({"seats":[null,0,{},{"seat":2},{"number":2},[{"number":3}],{"number":"x"}],)"
                         R"("flags":[1,true,"no"],"counts":{"a":"1","b":2,"c":{}}})",
                         ride, &damage));
    EXPECT_THAT(ride.seats, ElementsAre(testing::Pointee(testing::Field(&Seat::number, 2)),
                                        testing::Pointee(testing::Field(&Seat::number, 7))));
    EXPECT_THAT(ride.flags, ElementsAre(true));
    EXPECT_THAT(ride.counts, ElementsAre(testing::Pair("b", 2)));
    EXPECT_EQ(damage.count, 10u);
    EXPECT_EQ(damage.first, "seats[0]");
}

// What could not be kept is what a save must not lose without a copy. Absent and unknown keys lose nothing.
TEST(Record, TellsHowManyValuesItCouldNotKeepAndWhereTheFirstIs) {
    Ride full{.bonus = 2.5, .seats = {std::make_shared<Seat>()}, .flags = {true}, .counts = {{"a", 1}}};
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {ToJson(full), 0, ""},
        {R"({"later":1,"level":2})", 0, ""},
        {R"({"name":4,"open":"no","level":3000000000,"stamp":1.5,"speed":1e60,"size":"big","bonus":[],"best":null,)"
         R"("seats":{},"flags":[1],"counts":[1]})",
         11, "name"},
        {R"({"seats":[{"number":2},{"number":"x"}],"flags":[true,3]})", 2, "seats[1].number"},
        {R"({"flags":[true,3],"counts":{"a":1,"b":null}})", 2, "flags[1]"},
        {R"({"best":{"number":{}},"counts":{"b":null}})", 2, "best.number"},
    };
    for (const auto& [text, count, first] : cases) {
        Ride ride;
        Record::Damage damage;
        ASSERT_TRUE(FromJson(text, ride, &damage)) << text;
        EXPECT_EQ(damage.count, count) << text;
        EXPECT_EQ(damage.first, first) << text;
    }
}

TEST(Record, RefusesTextThatIsNotOneObject) {
    const std::string deep = R"({"a":)" + std::string(500'000, '[') + std::string(500'000, ']') + R"(,"level":2})";
    for (const std::string& text : std::vector<std::string>{"", "[]", R"({"level":2)", R"({"level":2} x)", deep}) {
        Ride ride;
        EXPECT_FALSE(FromJson(text, ride));
        EXPECT_EQ(ride.level, 1);
    }
}

class Storage : public testing::Test {
protected:
    Storage() {
        Log::SetListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    ~Storage() override {
        Preferences::Close();
        Files::SetAssetFolder({});
        Stage::Shutdown();
        Log::SetListener({});
    }

    std::vector<std::string> log;
    TempFolder folder;
    DataFolder data{folder.path};
};

TEST_F(Storage, PreferencesLastOnlyOnceFlushed) {
    Preferences::Open();
    Preferences::SetInt("runs", 3);
    Preferences::SetString("name", "Ana");
    ASSERT_TRUE(Preferences::Flush());
    Preferences::SetInt("runs", 4);

    Preferences::Open();

    EXPECT_EQ(Preferences::GetInt("runs"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Ana");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

TEST_F(Storage, DamagedPreferencesAreKeptEveryTime) {
    for (const char* damage : {"{\"first", "[2]"}) {
        folder.Write("prefs.json", damage);
        Preferences::Open();
        Preferences::SetInt("runs", 1);
        ASSERT_TRUE(Preferences::Flush());
    }
    EXPECT_EQ(Files::Read(folder.path / "prefs.json.damaged"), "{\"first");
    EXPECT_EQ(Files::Read(folder.path / "prefs.json.damaged2"), "[2]");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Storage, AFailedFlushKeepsTheOldFileAndIsTriedAgain) {
    folder.Write("prefs.json", R"({"runs":1})");
    Preferences::Open();
    Preferences::SetInt("runs", 2);
    std::filesystem::create_directory(folder.path / "prefs.json.tmp");

    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(Files::Read(folder.path / "prefs.json"), R"({"runs":1})");
    // The file that failed is the one named, and the player can be told what to do about it.
    EXPECT_THAT(log, ElementsAre(testing::HasSubstr("Cannot write " + (folder.path / "prefs.json.tmp").string())));
    ASSERT_TRUE(Files::LastFailure());
    EXPECT_EQ(Files::LastFailure()->file, folder.path / "prefs.json.tmp");
    EXPECT_EQ(Files::LastFailure()->error, std::errc::is_a_directory);

    std::filesystem::remove(folder.path / "prefs.json.tmp");
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_FALSE(Files::LastFailure());
    Preferences::Open();
    EXPECT_EQ(Preferences::GetInt("runs"), 2);
}

// A pipe would block the read for ever, and a device may never end.
TEST_F(Storage, OnlyRegularFilesWithinTheBoundAreRead) {
    const auto pipe = folder.path / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.path / "endless");
    const std::pair<std::filesystem::path, std::optional<std::string>> cases[] = {
        {pipe, std::nullopt},
        {folder.path / "endless", std::nullopt},
        {folder.path, std::nullopt},
        {folder.Write("ten", "0123456789"), "0123456789"},
        {folder.Write("eleven", "0123456789A"), std::nullopt},
    };
    for (const auto& [file, bytes] : cases) EXPECT_EQ(Files::Read(file, 10), bytes) << file;
}

TEST_F(Storage, PreferencesThatAreNoFileAreRefusedWithTheReason) {
    const auto prefs = folder.path / "prefs.json";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { ::mkfifo(prefs.c_str(), 0600); }, "prefs.json is a pipe"},
        {[&] { std::filesystem::create_symlink("/dev/zero", prefs); }, "prefs.json is a device"},
        {[&] { std::filesystem::create_directory(prefs); }, "prefs.json is a folder"},
    };
    for (const auto& [make, reason] : cases) {
        make();
        try {
            Preferences::Open();
            ADD_FAILURE() << reason;
        } catch (const StartupError& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr(reason + ", not the game's preferences. Move it away."));
        }
        std::filesystem::remove(prefs);
    }
}

// A temporary file that a write cut short left behind is the game's own, but another name may share its contents.
TEST_F(Storage, ALeftoverTemporaryFileIsReplacedNotWrittenThrough) {
    const auto other = folder.Write("other", "the player's");
    std::filesystem::create_hard_link(other, folder.path / "prefs.json.tmp");
    Preferences::Open();
    Preferences::SetInt("runs", 1);

    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Files::Read(other), "the player's");
    Preferences::Open();
    EXPECT_EQ(Preferences::GetInt("runs"), 1);
}

TEST_F(Storage, KeptCopiesAreNeverReplaced) {
    const auto file = folder.path / "save";
    folder.Write("save.damaged2", "planted");
    EXPECT_EQ(Files::Keep(file, "much play"), folder.path / "save.damaged");
    EXPECT_EQ(Files::Keep(file, "little"), folder.path / "save.damaged3");
    EXPECT_EQ(Files::Keep(file, "much play"), folder.path / "save.damaged");

    EXPECT_EQ(Files::Read(folder.path / "save.damaged"), "much play");
    EXPECT_EQ(Files::Read(folder.path / "save.damaged2"), "planted");
    EXPECT_EQ(Files::Read(folder.path / "save.damaged3"), "little");
    EXPECT_FALSE(std::filesystem::exists(folder.path / "save.damaged4"));
}

TEST_F(Storage, AnOverrideChangesOnlyTheSettingsItNames) {
    Files::SetAssetFolder(folder.path);
    folder.Write("settings.json", R"({"mail":{"url":"a","retries":2},"games":[{"link":"x"},{"link":"y"}]})");

    Settings::Load();
    Settings::Override(folder.Write("mine.json", R"({"mail":{"url":"b"}})"));

    EXPECT_EQ(Settings::Text("mail.url"), "b");
    EXPECT_EQ(Settings::Number("mail.retries"), 2);
    EXPECT_EQ(Settings::Text("games.1.link"), "y");
    for (const char* key : {"games.2.link", "mail.url.more", "mail.retries", "nothing"}) {
        EXPECT_EQ(Settings::Text(key, "fallback"), "fallback") << key;
    }
}

TEST_F(Storage, AssetsArriveLaterInRequestOrder) {
    std::vector<std::string> arrived;
    for (const char* key : {"boat", "tree"}) Assets::Register(key, [key] { return Object::Make(key); });
    for (const char* key : {"tree", "ghost", "boat"}) {
        Assets::Load(key, [&](const Template& build) { arrived.push_back(build()->name); });
    }
    EXPECT_THAT(arrived, testing::IsEmpty());

    Stage::RunFrame(0.01f);

    EXPECT_THAT(arrived, ElementsAre("tree", "boat"));
    EXPECT_THAT(log, ElementsAre(testing::HasSubstr("ghost")));
}

}  // namespace
}  // namespace engine

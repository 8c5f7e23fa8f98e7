// A purchase in the real game, whose process is killed from outside at each stage of it and started again.

#include <gmock/gmock.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/monkey/Dice.h"
#include "core/save/PlayerSave.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "support/Fixtures.h"
#include "support/Process.h"

namespace velmora {
namespace {

using engine::Files;
using engine::Json;
using engine::ParseJson;

constexpr int kPinchOfGems = 80;  // SP0000, a store product
const std::string kOpenSheet =
    PassTheGreetings() + "tap btnIAP\nstep 0.4\nreveal IAPPanel/SP0000/buy\ntap IAPPanel/SP0000/buy\nstep 0.1\n";
constexpr std::string_view kPay = "tap ServiceDialog/buyButton\nstep 0.5\n";
constexpr std::string_view kCollect = "tap IAPFlowPanel/btnCollect\nstep 0.5\n";
constexpr std::string_view kAwaitOffers = "step 1.5\n";
constexpr std::string_view kFailure = R"("ok":false)";

std::string Script(std::initializer_list<std::string_view> parts) {
    return fmt::format("{}", fmt::join(parts, ""));
}

int GemsIn(const Json& save) {
    if (!save.is_object()) return -1;
    const Json& gems = save["hardCurrency"];
    return static_cast<int>(std::lround(gems["value"].get<double>() * std::pow(1000, gems["notation"].get<int>())));
}

int GemsAtStart() {
    return GemsIn(FixtureSave("mid-game"));
}

// The game on a folder of its own, which starts from the mid-game save and is only ever ended by SIGKILL.
class KilledGame {
public:
    KilledGame() { Files::Write(folder.path / "silent.json", R"({"store": {"purchase": "silent"}})"); }

    Process Start(bool isStoreSilent = false) {
        std::string command = fmt::format("{} --data-dir {}", ProgramPath("velmora-drive"), folder.path.string());
        if (std::exchange(isFirstStart, false)) {
            command += " --save " + FixturePath("mid-game").string();
        }
        if (isStoreSilent) command += " --settings " + (folder.path / "silent.json").string();
        return Process(command);
    }

    static void Kill(Process& drive) {
        drive.Signal(SIGKILL);
        EXPECT_EQ(drive.Finish(), -1);
        EXPECT_THAT(drive.Errors(), testing::Not(testing::ContainsRegex("damaged| error: ")));
    }

    // Waits until the game has answered every line, then kills it. Its answers.
    std::string RunAndKill(const std::string& script, bool isStoreSilent = false) {
        Process drive = Start(isStoreSilent);
        drive.Send("boot\n" + script);
        const long lines = std::ranges::count(script, '\n') + 1;
        EXPECT_TRUE(Eventually([&] { return Answers(drive) == lines; })) << drive.Errors();
        Kill(drive);
        return drive.Output();
    }

    // A start that takes whatever is offered. How many Collects it took: only a tap can fail.
    long CollectOwed() {
        constexpr long kOffers = 3;
        const std::string answers = RunAndKill(Script({kAwaitOffers, kCollect, kCollect, kCollect}));
        long failures = 0;
        for (size_t at = answers.find(kFailure); at != std::string::npos; at = answers.find(kFailure, at + 1)) {
            ++failures;
        }
        return kOffers - failures;
    }

    int StoredGems() const {
        const Json prefs = ParseJson(Files::Read(folder.path / "prefs.json").value_or(""));
        return GemsIn(ParseJson(prefs.is_object() ? prefs.value(PlayerSave::kSaveKey, "") : ""));
    }

    int Sold() const { return Ledger().value("sold", 0); }
    bool IsAllConfirmed() const { return Ledger().value("unconfirmed", Json::array()).empty(); }

    std::filesystem::path LedgerPath() const { return folder.path / "test-store.json"; }

private:
    Json Ledger() const { return ParseJson(Files::Read(LedgerPath()).value_or("{}")); }
    static long Answers(const Process& drive) { return std::ranges::count(drive.Output(), '\n'); }
    TempFolder folder;
    bool isFirstStart = true;
};

TEST(PurchaseKill, EachStageEndsAfterARestartWithExactlyOneGrant) {
    // Puts the store's file back as it was before the game confirmed, as if the kill had come just before that.
    const auto unconfirmed = [](KilledGame& game, std::string_view afterDelivery) {
        game.RunAndKill(Script({kOpenSheet, kPay}), true);
        const std::string ledger = *Files::Read(game.LedgerPath());
        game.RunAndKill(Script({kAwaitOffers, afterDelivery}));
        Files::Write(game.LedgerPath(), ledger);
    };
    const std::pair<const char*, std::function<void(KilledGame&)>> stages[]{
        {"on the store's sheet", [](KilledGame& game) { game.RunAndKill(Script({kOpenSheet})); }},
        {"paid, not heard of", [](KilledGame& game) { game.RunAndKill(Script({kOpenSheet, kPay}), true); }},
        {"delivered, waiting for Collect", [](KilledGame& game) { game.RunAndKill(Script({kOpenSheet, kPay})); }},
        {"saved, not confirmed", [&](KilledGame& game) { unconfirmed(game, ""); }},
        {"collected, not confirmed", [&](KilledGame& game) { unconfirmed(game, kCollect); }},
        {"collected", [](KilledGame& game) { game.RunAndKill(Script({kOpenSheet, kPay, kCollect})); }},
        {"on offer again after a restart",
         [](KilledGame& game) {
             game.RunAndKill(Script({kOpenSheet, kPay}), true);
             game.RunAndKill(Script({kAwaitOffers}));
         }},
    };

    for (const auto& [stage, reach] : stages) {
        SCOPED_TRACE(stage);
        KilledGame game;
        reach(game);
        const bool isPaid = std::string_view(stage) != "on the store's sheet";
        ASSERT_EQ(game.Sold(), isPaid ? 1 : 0);

        long collects = 0;
        for (int restart = 0; restart < 2; ++restart) {
            collects += game.CollectOwed();
            EXPECT_EQ(game.StoredGems(), GemsAtStart() + (isPaid ? kPinchOfGems : 0));
        }
        EXPECT_LE(collects, 1);
        EXPECT_TRUE(game.IsAllConfirmed());
    }
}

// Starts that collect what is owed and buy once more, killed at random moments: whatever the store sold, the game
// granted once.
TEST(PurchaseKill, AtRandomMomentsGrantsWhatWasSoldOnce) {
    constexpr int kKills = 40;
    const std::string script = Script({kAwaitOffers, kCollect, kCollect, kOpenSheet, kPay, kCollect});
    KilledGame game;
    // A whole start, untouched, sets the span in which the kills fall.
    const auto started = std::chrono::steady_clock::now();
    game.RunAndKill(script);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    Dice dice(7);

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        Process drive = game.Start();
        drive.Send("boot\n" + script);
        ASSERT_TRUE(Eventually([&] { return !drive.Output().empty(); })) << drive.Errors();
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(span.count())));
        KilledGame::Kill(drive);
        EXPECT_LE(game.StoredGems(), GemsAtStart() + kPinchOfGems * game.Sold());
    }

    game.CollectOwed();
    game.CollectOwed();
    EXPECT_GT(game.Sold(), kKills / 4) << "a kill falls after most payments";
    EXPECT_EQ(game.StoredGems(), GemsAtStart() + kPinchOfGems * game.Sold());
    EXPECT_TRUE(game.IsAllConfirmed());
    RecordProperty("sold", game.Sold());
}

}  // namespace
}  // namespace velmora

/*
 * Plays scripted sessions of the game in process, then reads back the journal of events they left
 * and checks names, parameters, order and timing. The helpers at the top turn that file into
 * values a test can compare, and read it afresh at each call, so an expectation sees what was
 * written up to that moment. Some tests reach an event through taps, others call the game's static
 * events directly with ids or null rows that no button would give. The last test puts its own
 * attribution service in place and decides itself when the verdicts on purchases arrive.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/drive/TutorialPlay.h"
#include "core/design/Database.h"
#include "core/design/GameData.h"
#include "core/save/PlayerSave.h"
#include "platform/services/Attribution.h"
#include "platform/services/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "progression/quests/QuestPanel.h"
#include "progression/upgrades/InvestButton.h"
#include "shop/catalogue/Products.h"
#include "social/analytics/AppsFlyerController.h"
#include "social/analytics/DDNAManager.h"
#include "standins/EventJournal.h"
#include "support/HostileTexts.h"
#include "support/Player.h"
#include "world/managers/Structure_Manager.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using engine::Files;
using engine::Json;
using testing::ElementsAre;

// Starts from the beginning of the file each time and keeps the file's order, so the last element
// is the newest. A file that cannot be opened yields no lines and so an empty list, and events
// that have moved to EventJournal::kOlderFile are not seen here.
std::vector<Json> Journal(const std::string& service) {
    std::vector<Json> lines;
    std::ifstream file(Files::DataPath(EventJournal::kFile));
    for (std::string text; std::getline(file, text);) {
        if (const Json line = Json::parse(text); line["service"] == service) lines.push_back(line);
    }
    return lines;
}

// One parameter of every event of that name, oldest first.
std::vector<Json> Values(const std::string& event, const char* param, const std::string& service = "analytics") {
    std::vector<Json> values;
    for (const Json& line : Journal(service)) {
        // An event of the right name without the parameter makes at() throw, which fails the test
        // instead of quietly shortening the list.
        if (line["event"] == event) values.push_back(line["params"].at(param));
    }
    return values;
}

// The parameters in order: a text is marked $, an integer # and a float %.
std::string ShapeOf(const Json& params) {
    std::string shape;
    for (const auto& [name, value] : params.items()) {
        // Whatever is neither a text nor an integer falls through to %, a boolean or a null
        // included. A step event with the name "start" and the number 1 becomes " $stepName
        // #step", and the leading space lets shapes be joined end to end.
        shape += (value.is_string() ? " $" : value.is_number_integer() ? " #" : " %") + name;
    }
    return shape;
}

void TapAll(Player& player, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) player.Tap(path);
}

void WaitAndTap(Player& player, std::string_view path) {
    // Gives the window a second of play before the tap, where TapAll goes straight from one path
    // to the next.
    player.Step(1s);
    player.RevealAndTap(path);
}

// One long session has to bring about all the events in the table below, since the end of the test
// demands that none is missing. Removing a tap can therefore fail the test far from the place
// where the tap stood.
TEST(Analytics, OnePlayThroughRecordsEveryKindOfEventInItsOwnShape) {
    Player player = Player::New();
    FinishTutorial(player.Drive());
    for (const char* path : {"CoinBoosterPanel/closeButton", "IAPInfoPanel/btnShop", "ServiceDialog/cancelButton"}) {
        player.Tap(path);
    }
    player.Restart();
    Save().GiveMeSoftCurrency({1, 3});
    // Staff stock and level are changed in the save's inventory itself, without a visit to the
    // staff window.
    Saved().staffInventory.Add("STF05", 1);
    Saved().staffInventory.IncreaseLv("STF05");
    player.Step(1s);

    player.Tap("btnUpgrade");
    player.Tap("investmentsTab");
    WaitAndTap(player, "IV04/purcahseButton");
    player.Tap("UpgradePanel/closeButton");
    player.Tap("btnIAP");
    // SP0001 is bought through the service dialog, while SP0602 further down is paid for with a
    // video. That is why the social service has two call_iap events at the end but one purchase.
    WaitAndTap(player, "IAPPanel/SP0001/buy");
    player.Tap("ServiceDialog/buyButton");
    player.Tap("IAPFlowPanel/btnCollect");
    WaitAndTap(player, "IAPPanel/SP0602/buy");
    // The pretend video gets 31 seconds to run before its close button is tapped.
    player.Step(31s);
    player.Tap("Fake_Ad_Panel/btnClose");
    player.Step(1s);

    // The parameters with which each analytics event begins. Shapes are compared as whole strings,
    // so a change of order fails as surely as a missing parameter.
    const std::string common =
        " $bundleId $clientVersion $coinBalance #daySinceInstall $deviceName $gemBalance"
        " $installDateTime $ipAddress #sessionCount";
    const std::string funnel = " $structureId $structureName #structureLevel #totalPlayTime #timeDelta";
    const std::string video = " $adRewardType $adPlacement %reward_amount %duration";
    const std::string purchase = " $iapId $triggerType";
    const std::string achievement = " $achievementType $dataParam %amount";
    // What follows the common part, by event name. The investment event, for example, must read as
    // the common part and then " $setName #tier".
    const std::map<std::string, std::string> shapes{
        {"tutorialFunnel", " $stepName #step #totalPlayTime"},
        {"structureFunnel", funnel},
        {"unlockManagerFunnel", funnel},
        {"adRequest", " $adRewardType $adPlacement"},
        {"adPrompt", video},
        {"adShow", video},
        {"adImpression", video},
        {"adClosed", video},
        {"iapPrompt", purchase},
        {"iapAttempt", purchase},
        {"iapSuccess", purchase},
        {"iapFailed", purchase},
        {"achievementGenerate", achievement},
        {"achievementComplete", achievement},
        {"investment", " $setName #tier"},
        {"questComplete", " $questID $questType $questGroup #questDifficulty"},
        {"staffFunnel", " $staffID #levelNum"}};
    std::set<std::string> seen;
    for (const Json& line : Journal("analytics")) {
        seen.insert(line["event"]);
        // A recorded event whose name is not in the table makes at() throw, so a new kind of event
        // that this session triggers needs a row above.
        EXPECT_EQ(ShapeOf(line["params"]), common + shapes.at(line["event"])) << line;
    }
    // The loop before this one catches events that the table does not know; this one catches rows
    // that the session never produced.
    for (const auto& [event, shape] : shapes) EXPECT_TRUE(seen.contains(event)) << event;

    EXPECT_EQ(Values("tutorialFunnel", "stepName").at(0), "start");
    EXPECT_THAT(Values("investment", "setName"), ElementsAre("set_All_income"));
    // A superset is enough here: other levels and repeats may be recorded as well, and their order
    // does not matter.
    EXPECT_THAT(Values("staffFunnel", "levelNum"), testing::IsSupersetOf({1, 3}));
    EXPECT_EQ(Values("call_iap", "fb_content_id", "social").size(), 2u);
    EXPECT_THAT(Values("purchase", "harbolio_sku", "social"), ElementsAre("velmora_gems_1"));
}

// The staff window's refusal and the loot box's summary each offer a chest for a video, beside the shop's own offer.
TEST(Analytics, RecordsTheChestOffersOfTheStaffRefusalAndTheLootBoxSummary) {
    // Zero cards of STF00 give the staff window somebody to show whose upgrade must be refused.
    const auto hireWithoutCards = [](PlayerData& save) {
        save.isStaffPanelOpened = true;
        save.staffInventory.Add("STF00", 0);
        save.coinBoosterInventory = {};  // the tutorial's free boost has run out
    };
    Player player = Player::From("tutorial-done", {.editSave = hireWithoutCards, .beforeBoot = [] {
                                                       Tuning().uidIAPOfferInCannotBuyPanels = products::kVideoChest;
                                                   }});
    // Reads the journal anew at each call, so every expectation below lists all the prompts so far
    // and not just the latest.
    const auto prompts = [] { return Values("adPrompt", "adPlacement"); };

    TapAll(player, {"btnStaff", "StaffPanel/cardSTF00", "StaffSpecificPanel/btnUpgradeNotEnough"});
    EXPECT_THAT(prompts(), ElementsAre("StaffPanel_LootBox"));

    player.Tap("StaffCannotUpgradePanel/btnGoToIAP");
    player.Step(1s);
    EXPECT_THAT(prompts(), ElementsAre("StaffPanel_LootBox", "IAPPanel_LootBox"));

    player.Tap("IAPPanel/SP0602/buy");
    player.Step(31s);
    player.Tap("Fake_Ad_Panel/btnClose");
    // Skips through the boxes until the summary offers another video. The limit of 100 taps ends
    // the loop if that button never appears.
    for (int taps = 0; taps < 100 && !player.IsVisible("btnWatchAdsAgain"); ++taps) {
        player.Tap("LootBoxPanel/btnSkipCurrentLootBox");
        player.StepFrames(2);
    }
    // The summary's offer carries the same placement as the shop's, so the third entry repeats the
    // second.
    EXPECT_THAT(prompts(), ElementsAre("StaffPanel_LootBox", "IAPPanel_LootBox", "IAPPanel_LootBox"));
}

// The event shop's video item is not among the offers that analytics records, and with the no-ads pack no video plays.
TEST(Analytics, RecordsNoVideoForTheEventShopsItem) {
    Player player = Player::From("mid-game", {.liveOps = true, .editSave = [](PlayerData& save) {
                                                  save.isSeenEventTutorial = true;
                                                  save.isNoAds = true;
                                              }});
    TapAll(player, {"btnEvent", "btnEvtShop"});
    player.Step(0.5s);
    player.RevealAndTap("Event_Panel/item100/btnClaim");
    // Shows that the item was really handed over; otherwise the empty list below would also pass
    // if the tap had done nothing.
    EXPECT_GT(Saved().eventCurrency, SuperBigFloat(0));

    std::vector<std::string> videoEvents;
    for (const Json& line : Journal("analytics")) {
        // An adRequest has an adPlacement too, so it must be left out by name for the list to hold
        // just the events about a video offered or played.
        if (line["params"].contains("adPlacement") && line["event"] != "adRequest")
            videoEvents.push_back(line["event"]);
    }
    EXPECT_THAT(videoEvents, testing::IsEmpty());
}

// Just past the tutorial, with no step of either funnel recorded yet.
Player BeforeAnyFunnelStep() {
    // With analyticsData cleared there is no earlier step to measure from, and the tests below
    // expect the first step of a funnel to report 0.
    return Player::From("tutorial-done", {.editSave = [](PlayerData& save) { save.analyticsData = {}; }});
}

// Time runs per funnel and not per structure. After the minute away, the upgrade of ST00 reports
// about 60 seconds and that of ST01 right after it reports 0, while the manager of ST01 reports
// about 60, because the manager funnel's last step was the one for ST00 before the restart.
TEST(Analytics, FunnelsReportTheTimeSinceTheirLastStepAcrossRestarts) {
    Player player = BeforeAnyFunnelStep();
    Design().GetStructuresData("ST00")->Upgrade();
    Structure_Manager::onManagerBoughtUID("ST00");
    player.Restart(60s);
    Design().GetStructuresData("ST00")->Upgrade();
    Design().GetStructuresData("ST01")->Upgrade();
    Structure_Manager::onManagerBoughtUID("ST01");

    // The ten seconds of slack allow for play time that the restart itself adds to the 60.
    const auto isAMinute = testing::AllOf(testing::Ge(60), testing::Lt(70));
    EXPECT_THAT(Values("structureFunnel", "timeDelta"), ElementsAre(0, isAMinute, 0));
    EXPECT_THAT(Values("unlockManagerFunnel", "timeDelta"), ElementsAre(0, isAMinute));
}

TEST(Analytics, AFunnelStepForAnUnknownStructureIsLoggedAndNotRecorded) {
    Player player = BeforeAnyFunnelStep();
    // Errors are announced before the calls that log them.
    player.ExpectError("Event: structureFunnel, Structure data is null, please check ddna manager");
    player.ExpectError("Event: unlockManagerFunnel, Structure data is null, please check ddna manager");

    StructuresData::onUnlock("ST99");
    Structure_Manager::onManagerBoughtUID("ST99");
    // A known structure after the refused one shows that the funnel goes on recording, and that
    // this step counts as its first.
    Structure_Manager::onManagerBoughtUID("ST00");

    EXPECT_THAT(Values("structureFunnel", "structureId"), testing::IsEmpty());
    EXPECT_THAT(Values("unlockManagerFunnel", "structureId"), ElementsAre("ST00"));
    EXPECT_THAT(Values("unlockManagerFunnel", "timeDelta"), ElementsAre(0));
}

TEST(Analytics, AnInvestmentOrQuestWithoutItsRowIsLoggedAndNotRecorded) {
    Player player = Player::From("tutorial-done");
    player.ExpectError("Investment data is null, please check ddna manager");
    player.ExpectError("Event: questComplete, Quest data is null, please check ddna manager");

    // The events are raised by hand with a null row, in place of the window that would pass one.
    InvestButton::onInvestUpgradeAnalytic(nullptr);
    QuestPanel::onQuestCompleteAnalytic(nullptr);

    EXPECT_THAT(Values("investment", "setName"), testing::IsEmpty());
    EXPECT_THAT(Values("questComplete", "questID"), testing::IsEmpty());
}

TEST(Analytics, KeepsOnlyAnAddressThatWasLookedUpSuccessfully) {
    engine::HttpReply reply{.status = 503, .body = "Service unavailable"};
    int lookups = 0;
    const auto serve = [&] {
        // The handler holds the reply and the counter by reference, so the test can change the
        // answer between probes without serving the address again.
        engine::Http::Serve("https://echo.example/", [&](const engine::HttpRequest&) {
            ++lookups;
            return reply;
        });
    };
    Player player =
        Player::From("mid-game", {.settings = R"({"analytics": {"ipEchoHost": "echo.example"}})", .beforeBoot = serve});
    const auto probe = [&] {
        DDNAManager::instance->RecordEvent("probe");
        player.Step(0.5s);
    };
    probe();
    reply = {.body = "192.0.2.7\n"};
    probe();
    // Compared with a later count and not with a fixed number, because starting the game may have
    // asked as well. An address once found must not be looked up again.
    const int lookupsSoFar = lookups;
    probe();

    EXPECT_THAT(Values("probe", "ipAddress"), ElementsAre("0.0.0.0", "0.0.0.0", "192.0.2.7"));
    EXPECT_EQ(lookups, lookupsSoFar);
}

// Whatever an echo service answers, the log repeats it on one short line of printable text, which no terminal takes
// for a line of its own or a command. The service is asked over HTTPS only, which a test server on loopback cannot
// offer the real program, so this plays in process.
TEST(Analytics, AnEchoedAddressReachesTheLogOnlyAsAShortPrintableExcerpt) {
    for (const auto& [name, body] : HostileTexts("192.0.2.7")) {
        SCOPED_TRACE(name);
        const auto serve = [&body] {
            engine::Http::Serve("https://echo.example/",
                                [&body](const engine::HttpRequest&) { return engine::HttpReply{.body = body}; });
        };
        Player player = Player::From(
            "mid-game", {.settings = R"({"analytics": {"ipEchoHost": "echo.example"}})", .beforeBoot = serve});
        player.Step(0.5s);

        const std::vector<std::string> lines = player.LinesLogged("192.0.2.7");
        // Has to be an assertion that stops the test, since front() below needs a line to be
        // there.
        ASSERT_THAT(lines, testing::SizeIs(1));
        EXPECT_LT(lines.front().size(), 700u);
        // Passes the range from space to tilde. A line break, the escape character 0x1B, the
        // delete character 0x7F and all bytes from 0x80 up fail.
        EXPECT_TRUE(std::ranges::all_of(lines.front(), [](unsigned char letter) {
            return letter >= 0x20 && letter < 0x7F;
        })) << lines.front().substr(0, 200);
    }
}

TEST(Analytics, TheJournalStaysBoundedAndKeepsTheNewest) {
    Player player = Player::From("tutorial-done");
    // About three million characters in all. The numbers tell at the end which events survived.
    for (int i = 1; i <= 300; ++i)
        EventJournal::Write("test", "filler", {{"i", i}, {"text", std::string(10'000, 'x')}});

    for (const char* name : {EventJournal::kFile, EventJournal::kOlderFile}) {
        // A file may pass the limit by the one event that crosses it: 10,000 characters of text,
        // with the rest of the slack for what surrounds them.
        EXPECT_LT(std::filesystem::file_size(Files::DataPath(name)), EventJournal::kMaxBytes + 11'000);
    }
    EXPECT_EQ(Values("filler", "i", "test").back(), 300);
}

// Holds its verdicts back for the test to give.
struct SlowAttribution : engine::Attribution {
    void Start(const std::string&) override {}
    // Stores the callback without calling it, so a purchase stays pending until the test calls
    // verdicts[i], with i counting the calls from 0.
    void Validate(const Receipt&, Verdict done) override { verdicts.push_back(done); }
    void SendEvent(const std::string&, const engine::EventParams&) override {}

    std::vector<Verdict> verdicts;
};

TEST(Receipts, OverlappingPurchasesAreLoggedAsThemselvesAndMalformedOnesNotSent) {
    Player player = Player::From("tutorial-done");
    const auto service = std::make_shared<SlowAttribution>();
    // Replaces the service after the game has started, so the receipts below go to the slow one.
    engine::Attribution::current = service;
    AppsFlyerService& client = player.Find<AppsFlyerController>().appsFlyerService;

    // Each receipt gets one step further than the one before: no JSON at all, no transaction, a
    // payload that is not a text, and a payload that parses but has no signature.
    const std::pair<const char*, const char*> malformed[] = {
        {"[", "receipt deserialization failed."},
        {R"({"Payload": "{}"})", R"("TransactionID" key not found in receipt.)"},
        {R"({"TransactionID": "1", "Payload": 7})", R"("Payload" deserialize failed.)"},
        {R"({"TransactionID": "1", "Payload": "{\"json\": \"\"}"})", R"("signature" key not found in payload.)"}};
    for (const auto& [receipt, reason] : malformed) {
        client.ValidateIap({{.id = "bad"}, receipt});
        EXPECT_TRUE(player.HasLogged(reason)) << reason;
    }

    // The payload is JSON written as a text inside JSON, hence the escaped quotes. All three
    // purchases share this receipt, so nothing but the product can tell them apart.
    const char* receipt = R"({"TransactionID": "1", "Payload": "{\"json\": \"\", \"signature\": \"\"}"})";
    // The first entry names std::pair because the type of the list is deduced from it; the bare
    // braces after it could not supply one.
    for (const auto& [id, price] : {std::pair{"first", 1.5}, {"second", 2.5}, {"third", 3.5}}) {
        client.ValidateIap({{.id = id, .localizedPrice = price}, receipt});
    }
    // Three and not seven: the four malformed receipts never reached Validate.
    ASSERT_EQ(service->verdicts.size(), 3u);
    // The verdicts come in the order second, third, first, and the third is a refusal. The log
    // must follow the verdicts, not the purchases, and each line must carry the product and price
    // of its own purchase.
    service->verdicts[1](true, "");
    service->verdicts[2](false, "forged");
    service->verdicts[0](true, "");

    EXPECT_THAT(Values("purchase", "harbolio_sku", "social"), ElementsAre("second", "first"));
    EXPECT_THAT(Values("purchase", "amount", "social"), ElementsAre("2.5", "1.5"));
    // The refused purchase must leave the waiting list too, not just the two that were accepted.
    EXPECT_TRUE(client.IapTrackEventParamList().empty());
}

}  // namespace
}  // namespace velmora

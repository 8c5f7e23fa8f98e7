#include <SQLiteCpp/Database.h>
#include <fmt/format.h>

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "liveops/ServiceLinks.h"
#include "platform/host/Device.h"
#include "platform/services/Http.h"
#include "platform/storage/Files.h"
#include "social/news/Whats_New_Panel.h"
#include "social/rating/Rate_Us_Panel.h"
#include "support/Player.h"

namespace velmora {
namespace {

using engine::Files;

// A park in which nothing moves, so that every change of a wallet comes from a mail.
PlayerOptions QuietPark() {
    PlayerOptions options;
    options.liveOps = true;
    options.editSave = [](PlayerData& save) {
        save.prewarmVisitor = false;
        save.upgrade_Manager_Inventory.datas.clear();
        // With no coins at the start, a test can expect a plain sum, such as 1000 after the
        // welcome gift. Gems keep the save's amount, so tests note them first and compare with
        // Plus.
        save.softCurrency = {};
    };
    return options;
}

// Must be called again after a restart, which closes the box. It sends at most one Back, enough
// for a single greeting panel, since a panel left open would be in the way of btnSetting. The last
// half second leaves time for the reply to arrive and the list to fill.
void OpenMailBox(Player& player) {
    player.Step(0.5s);
    if (player.IsOpen("Event_Tutorial_Panel") || player.IsOpen("Event_News_Panel")) player.Back();
    player.Tap("btnSetting");
    player.Tap("btnMailBox");
    player.Step(0.5s);
}

// The gems are read after Kill, so the claim must have reached the save by then without an orderly
// end. The reopened box is empty, so the gift cannot be claimed a second time.
TEST(Mail, TheWelcomeGiftIsPaidOnceAndTheServiceDropsIt) {
    Player player = Player::From("mid-game", QuietPark());
    const SuperBigFloat gems = player.Gems();
    OpenMailBox(player);
    EXPECT_TRUE(player.Sees("Welcome to Velmora!"));
    EXPECT_EQ(player.TextOf("txtMailCount"), "1/30");

    player.Tap("mail1/btnClaim");
    player.StepFrames(5);
    EXPECT_EQ(player.Coins(), 1000);
    EXPECT_EQ(player.TextOf("txtMailCount"), "0/30");

    player.Kill();
    EXPECT_EQ(player.Gems(), gems.Plus(20));
    OpenMailBox(player);
    EXPECT_TRUE(player.Sees("No mail"));
    EXPECT_THAT(Saved().mailInfos, testing::IsEmpty());
}

TEST(Mail, EveryKindOfRewardIsPaidOnceThoughTheMailComesAgain) {
    PlayerOptions options = QuietPark();
    options.beforeBoot = [] {
        engine::Http::Serve(std::string(kGetMailLink.local), [](const engine::HttpRequest&) {
            // Payable rewards stand between ones to be skipped: unknown names, a negative value,
            // an empty type and a bare number. Coins end at 500 and not 507, so "coin" is not
            // "Coin", and the -999 takes no gems. A staff member or skin can be named by number
            // (Staff 3 is STF03) or directly by type (STF05), even with no value.
            return engine::HttpReply{.body = R"({"data": [{"mail_id": 5, "title": "Everything", "reward_detail": [
                {"type": "STF99", "value": 1}, {"type": "Skin", "value": 9999}, {"type": "IAP", "value": 7777},
                {"type": "Coin", "value": 500}, {"type": "coin", "value": 7}, {"type": "Gem", "value": 20},
                {"type": "Gem", "value": -999},
                {"type": "Heart", "value": 3}, {"type": "event1", "value": 4}, {"type": "", "value": 1}, 17,
                {"type": "IAP", "value": 0}, {"type": "Staff", "value": 3}, {"type": "IAP", "value": 1},
                {"type": "STF05", "value": 4}, {"type": "Skin", "value": 1}, {"type": "ST0201"}]}]})"};
        });
    };
    Player player = Player::From("mid-game", options);
    const SuperBigFloat gems = player.Gems();
    const SuperBigFloat hearts = Saved().heartCurrency;
    // IAP values 0 and 1 stand for the packs SP0000 and SP0001, whose gems come on top of the
    // mail's own 20. Reading them from the design keeps the test right when a pack changes.
    const float packs = Design().data.iapData.GetIAPContentData("SP0000")->GemReward +
                        Design().data.iapData.GetIAPContentData("SP0001")->GemReward;
    OpenMailBox(player);
    player.Tap("mail5/btnClaim");

    // The packs show themselves one after the other, and each needs both taps before the next. The
    // skins' pop-ups are met after both packs, in the order of the list.
    for (int pair = 0; pair < 2; ++pair) {
        player.Tap("uiPanel_IAP_Success/btnCollect");
        player.Tap("btnThirdPhase");
    }
    for (const char* skin : {"ST0001", "ST0201"}) {
        player.Step(0.5s);
        EXPECT_EQ(player.TextOf("New_Skin_Pop_Up/txtTitle"), Design().GetStructuresSkinName(skin));
        player.Tap("New_Skin_Pop_Up/closeButton");
    }
    player.Step(1s);

    // Called before and after the restart with the same sums, so a second payment of gems, hearts
    // or event currency would show as a difference.
    const auto expectPaidOnce = [&] {
        EXPECT_EQ(player.Gems(), gems.Plus(20 + packs));
        EXPECT_EQ(Saved().heartCurrency, hearts.Plus(3));
        EXPECT_EQ(Saved().eventCurrency, SuperBigFloat(4));
        EXPECT_TRUE(Saved().staffInventory.GetData("STF03") && Saved().staffInventory.GetData("STF05"));
        EXPECT_TRUE(Saved().skinsInventory.IsBoughtSkin("ST0001") && Saved().skinsInventory.IsBoughtSkin("ST0201"));
        // The unknown rewards would have had these names, 9999 giving ST9999 and 7777 giving
        // SP7777. Searching the whole saved document shows that none was stored anywhere.
        EXPECT_THAT(Save().Document(), testing::Not(testing::ContainsRegex("STF99|ST9999|SP7777")));
    };
    expectPaidOnce();
    EXPECT_EQ(player.Coins(), 500);
    EXPECT_TRUE(player.HasLogged("there is no STF99"));

    player.Restart();
    OpenMailBox(player);
    EXPECT_TRUE(player.Sees("No mail"));
    EXPECT_FALSE(player.IsOpen("uiPanel_IAP_Success"));
    expectPaidOnce();
}

// A mail gives at most 50 rewards. One that lists more is left out alone: the rest of its reply is kept.
TEST(Mail, AMailWithTooManyRewardsIsLeftOutAndTheRestOfItsReplyKept) {
    PlayerOptions options = QuietPark();
    options.beforeBoot = [] {
        engine::Http::Serve(std::string(kGetMailLink.local), [](const engine::HttpRequest&) {
            // Takes at least one reward: pop_back removes the comma after the last one, which JSON
            // does not allow, and on an empty list it would be undefined. The doubled braces in
            // the format come out as single ones.
            const auto mail = [](int id, int rewards) {
                std::string list;
                for (int reward = 0; reward < rewards; ++reward) list += R"({"type": "Coin", "value": 1},)";
                list.pop_back();
                return fmt::format(R"({{"mail_id": {0}, "title": "Mail {0}", "reward_detail": [{1}]}})", id, list);
            };
            // 50 is the largest list accepted and 51 the smallest refused. Mail 7 stands behind
            // the refused one to show that reading goes on after it.
            return engine::HttpReply{
                .body = fmt::format(R"({{"data": [{}, {}, {}]}})", mail(5, 50), mail(6, 51), mail(7, 1))};
        });
    };
    Player player = Player::From("mid-game", options);
    OpenMailBox(player);
    EXPECT_EQ(player.TextOf("txtMailCount"), "2/30");
    EXPECT_TRUE(player.Sees("Mail 5") && player.Sees("Mail 7"));
    EXPECT_FALSE(player.Sees("Mail 6"));
    EXPECT_TRUE(player.HasLogged("Mail 6 lists 51 rewards, more than the 50 that a mail gives, and is left out."));

    player.Tap("mail5/btnClaim");
    player.Step(1s);
    EXPECT_EQ(player.Coins(), 50);
}

// A request for mail would leave "game_code" in the log, so its absence shows that none was sent.
TEST(Mail, OfflineTheBoxOpensWithoutAsking) {
    PlayerOptions options = QuietPark();
    options.online = false;
    Player player = Player::From("mid-game", options);
    OpenMailBox(player);
    EXPECT_TRUE(player.Sees("No mail"));
    EXPECT_FALSE(player.HasLogged("game_code"));
}

TEST(MailDatabase, IsMadeWhenMissingReadWhenFilledAndReplacedWhenDamaged) {
    Player player = Player::From("mid-game", QuietPark());
    const auto file = player.DataFolder() / "mail.db";
    EXPECT_TRUE(player.HasLogged("Database not found in Persistent path >> " + file.string()));

    // Opened without the create flag, so a missing file throws here instead of being made. The
    // connection is a temporary that closes at the end of this statement, before the restart reads
    // the row.
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(R"(
        INSERT INTO user_server_mail (mail_id, server_mail_id, title, reward)
        VALUES (40, 40, 'Shipped', '{"reward_detail": [{"type": "event1", "value": 6}]}'))");
    player.Restart();
    OpenMailBox(player);
    EXPECT_EQ(player.TextOf("mail40/txtDesc"), "6 Lollipops");
    EXPECT_TRUE(player.HasLogged(R"(\"mail_id\":40)"));

    const std::string sound = *Files::Read(file);
    // One text is no database at all. The other is the first half of a real one, whose header is
    // still right, so looking at the header would not be enough to find the damage. Both come from
    // the copy read beforehand, not from what the previous round left.
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2)}) {
        Files::Write(file, damaged);
        player.Restart();
        OpenMailBox(player);
        EXPECT_EQ(player.TextOf("txtMailCount"), "1/30");
        // Opens read-only by default, so this check cannot create the file or the table that it
        // looks for.
        EXPECT_TRUE(SQLite::Database(file.string()).tableExists("user_server_mail"));
    }
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

// Three places in the game must open the same address: the settings button, tapped here, and two
// panels' handlers, called directly.
TEST(SupportEmail, NamesThePlayerAndTheBuild) {
    Player player =
        Player::From("tutorial-done", {.settings = R"({"mail": {"supportAddress": "help@velmora.example"}})"});
    // Set after the boot, so the text must take the model when the mail is written. Left as it is,
    // "&" would start a new field of the address and "+" could be read as a space; "é" becomes its
    // two UTF-8 bytes, %C3%A9.
    engine::Device::model = "Phone+ é&";
    player.Tap("btnSetting");
    player.Tap("SettingPanel/btnEmailUs");

    Whats_New_Panel::onEmailUsButtonTap();
    Rate_Us_Panel::onFeedbackButtonTap();

    const std::string marker = "--------DO%20NOT%20DELETE%21--------";
    // Each also holds for an empty list, so the count is needed too. In the pattern the two dots
    // stand for the seconds, which depend on how long the steps took.
    EXPECT_THAT(engine::Device::openedUrls, testing::SizeIs(3));
    EXPECT_THAT(
        engine::Device::openedUrls,
        testing::Each(testing::MatchesRegex(
            "mailto:help@velmora.example\\?subject=Support%20For%20Velmora&body=" + marker +
            "%0A%20%0AUTC%20Time%3A2025%2F06%2F16%2012%3A00%3A..%0AGame%3AVelmora"
            "%0AVersion%3A1.0.0%0AReference%20ID%3A" +
            engine::Device::uniqueId + "%0APhone%2B%20%C3%A9%26%0A%20%0A" + marker + "%0ADear%20Kelvora%2C%20")));
}

// Without an address the player gets a dialog, and nothing is handed to the device.
TEST(SupportEmail, SaysSoWhenNoAddressIsSet) {
    Player player = Player::From("tutorial-done");
    player.Tap("btnSetting");
    player.Tap("SettingPanel/btnEmailUs");

    EXPECT_THAT(player.TextOf("ServiceDialog/text"), testing::HasSubstr("no link"));
    EXPECT_THAT(engine::Device::openedUrls, testing::IsEmpty());
}

}  // namespace
}  // namespace velmora

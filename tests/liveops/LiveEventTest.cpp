/*
 * Plays the festival through a driven game, mostly by tapping the buttons a player would and then
 * reading the save, the texts on screen and the open windows. DuringTheFestival starts a game from
 * the mid-game save with the event running, and the small helpers below it open the shop, buy
 * items and find VIP bubbles. Changes to Tuning and Design are made once the Player exists, and
 * those that decide what the shop offers come before it is opened.
 */
#include "app/drive/Target.h"
#include "app/drive/TutorialPlay.h"
#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "guests/emoji/Emoji.h"
#include "liveops/ServiceLinks.h"
#include "liveops/events/Event_Achievements_Content.h"
#include "liveops/events/Event_Panel.h"
#include "platform/services/Http.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "support/Amounts.h"
#include "support/Player.h"
#include "world/World.h"

namespace velmora {
namespace {

constexpr auto kDay = 24h;
constexpr std::int64_t kDayBeforeTheFestival = 1'749'643'200;  // 2025/06/11 12:00; it runs from the 12th to the 24th

// Takes the default start time, which lies inside the festival. The caller's edit runs last, so it
// can undo the tutorial flag or add to the tokens set here.
Player DuringTheFestival(float tokens, const std::function<void(PlayerData&)>& edit = {}) {
    PlayerOptions options;
    options.liveOps = true;
    options.editSave = [=](PlayerData& save) {
        save.isSeenEventTutorial = true;  // at an earlier start of the festival
        save.eventCurrency.Earn(tokens);
        if (edit) edit(save);
    };
    return Player::From("mid-game", options);
}

float Tokens() {
    return AsFloat(Saved().eventCurrency);
}

void OpenShop(Player& player) {
    player.Tap("btnEvent");
    player.Tap("btnEvtShop");
    player.Step(0.5s);
}

void TapItem(Player& player, int id) {
    const std::string button = fmt::format("Event_Panel/item{}/btnClaim", id);
    player.RevealAndTap(button);
}

// Fits only items whose tap opens the success window. The tokens are taken at collect, not at the
// first tap, so a balance read between the two is still the old one.
void Buy(Player& player, int id) {
    TapItem(player, id);
    player.Tap("uiPanel_IAP_Success/btnCollect");
    player.Step(0.5s);
}

// Looks every 2 s for up to 10 minutes of game time, 300 tries, and returns false if no bubble
// could be tapped.
bool TapAVipBubble(Player& player) {
    for (auto waited = 0s; waited < 10min; waited += 2s) {
        player.Step(2s);
        for (Emoji* bubble : player.FindAll<Emoji>()) {
            // Gives the bubble a name of its own, because the driver finds objects by name.
            if (bubble->vipEmoji->IsActive()) bubble->GetObject().name = "vipBubble";
        }
        if (!target::Find("vipBubble")) continue;
        player.Reveal("vipBubble");
        // A bubble may still be out of reach after Reveal; the search then goes on with the next
        // step.
        if (!player.CanTap("vipBubble")) continue;
        player.Tap("vipBubble");
        return true;
    }
    return false;
}

// Answers the pop-ups that greet a returning player, up to the event's own.
void PassGreetings(Player& player) {
    // Each button is tapped only if it can be, so a start that shows one greeting or none passes
    // as well.
    for (const char* button : {"btnWhatsNewsClose", "OfflinePanel/freeButton"}) {
        player.Step(1s);
        if (player.CanTap(button)) player.Tap(button);
    }
    player.Step(1s);
}

TEST(LiveEvent, RunsFromItsAnnouncementToItsConversion) {
    PlayerOptions options;
    options.liveOps = true;
    options.now = kDayBeforeTheFestival;
    options.editSave = [](PlayerData& save) { save.isSeenEventTutorial = false; };
    Player player = Player::From("mid-game", options);

    player.Tap("btnEvent");
    player.Step(0.5s);
    EXPECT_TRUE(player.Sees("Coming soon!"));
    EXPECT_THAT(player.TextOf("txtEventPeriod"), testing::MatchesRegex("Jun.* 12 .* Jun.* 24"));
    player.Tap("Event_News_Panel/playButton");
    // Before the start, the play button of the news leads nowhere: no window is left open, and no
    // end date is written to the save.
    EXPECT_THAT(player.Drive().Windows(), testing::IsEmpty());
    EXPECT_FALSE(Event_Panel::isInEventTime);
    EXPECT_EQ(Saved().dtEventEnd, "");

    // It has begun.
    player.Restart(kDay);
    PassGreetings(player);
    player.Tap("Event_Tutorial_Panel/playButton");
    player.Step(0.5s);
    EXPECT_TRUE(player.IsVisible("item100"));
    EXPECT_EQ(Saved().dtEventEnd, "2025/06/24 00:00:00");
    player.Tap("Event_Panel/closeButton");

    // VIP boats bring tokens, bubbles to tap, and progress.
    const auto& rows = Saved().eventInventory.achievementsDatas;
    // rows refers into the live save, so progress shows up in it without another read. Index and
    // group differ by one: rows[1] is group 2 and rows[4] is group 5. After the restart below, the
    // save is read afresh instead.
    ASSERT_EQ(rows.size(), 5u);
    ASSERT_TRUE(TapAVipBubble(player));
    EXPECT_EQ(rows[4].progress, 1);
    // Waits for both things the next steps need: a finished group 2 to claim, and the 100 tokens
    // that item 1 costs.
    ASSERT_TRUE(player.StepUntil([&] { return rows[1].isComplete && Tokens() >= 100; }, 20min));
    for (const auto& row : rows) EXPECT_GT(row.progress, 0) << "group " << row.groupId;

    player.Tap("btnEvent");
    // Stops visitors from paying tokens, so that only the claim and the purchase move the balance
    // and it can be compared exactly.
    Tuning().eventVisitorEventReward = 0;
    const float beforeClaim = Tokens();
    // Looked up before the tap, with the level the row has while its reward is still unclaimed.
    const int reward = Design().data.event_Achievements_Data.GetData(2, rows[1].lv)->EventRewardAmount;
    player.Tap("achievement2/btnClaim");
    player.StepFrames(2);
    EXPECT_EQ(Tokens(), beforeClaim + static_cast<float>(reward));
    EXPECT_FALSE(player.IsVisible("achievement2/btnClaim"));

    player.Tap("btnEvtShop");
    Buy(player, 1);
    EXPECT_EQ(Tokens(), beforeClaim + static_cast<float>(reward) - 100);
    // Item 1 is a lasting buff: a VIP payment of 100 now comes out higher.
    EXPECT_GT(Design().GetStructureGiveVipCoinBuff(100), 100);

    // The next day the claimed achievement starts anew and the others carry on.
    player.Restart(kDay);
    PassGreetings(player);
    EXPECT_FALSE(Saved().eventInventory.GetAchievementsData(2, 1)->isClaim);
    EXPECT_EQ(Saved().eventInventory.GetAchievementsData(2, 1)->progress, 0);
    // Group 5 still holds the one bubble tapped yesterday, which shows that only the claimed group
    // was reset.
    EXPECT_EQ(Saved().eventInventory.GetAchievementsData(5, 1)->progress, 1);
    EXPECT_TRUE(player.StepUntil([] { return Saved().eventInventory.GetAchievementsData(2, 1)->progress > 0; }, 20min))
        << "VIP riders count again in a game that was started afresh";

    // It is over.
    player.Restart(11 * kDay);
    // The clock has gone from noon on the 11th to the 12th, the 13th and now the 24th, twelve
    // hours past the end.
    player.Step(1s);
    ASSERT_TRUE(player.IsOpen("Event_End_Panel"));
    // Must be worked out before Continue is tapped, since that sets the tokens, one of the
    // factors, to zero.
    const SuperBigFloat offered =
        player.Find<World>().GetIdleEarning(true).Multiply(Tuning().eventEndConvertRate).Multiply(Tokens());
    EXPECT_EQ(player.TextOf("txtSoftCurrency"), AmountText(offered));
    const SuperBigFloat coins = player.Coins();
    player.Tap("Event_End_Panel/btnContinue");
    // Checked from below only, because the park may earn coins of its own meanwhile; one percent
    // is left for rounding.
    EXPECT_GE(player.Coins().Minus(coins), offered.Percent(99));
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(Saved().dtEventEnd, "");
    EXPECT_EQ(player.TextOf("currencyLerpEvent"), "0");

    // The end date is empty by now, so a further start must not offer the conversion again.
    player.Restart();
    EXPECT_FALSE(player.IsOpen("Event_End_Panel"));
}

TEST(LiveEvent, ANewPlayerMeetsItAfterTheTutorial) {
    PlayerOptions options;
    options.liveOps = true;
    Player player = Player::New(options);
    player.Step(1s);
    EXPECT_FALSE(player.IsVisible("btnEvent"));

    FinishTutorial(player.Drive());
    player.Back();
    // The button may take a few seconds to appear once the tutorial is done.
    EXPECT_TRUE(player.StepUntil([&] { return player.IsVisible("btnEvent"); }, 5s));
    EXPECT_TRUE(Event_Panel::isInEventTime);
}

TEST(LiveEvent, TheFirstTapOpensOnlyTheTutorialAndInfoReturnsToItsTab) {
    Player player = DuringTheFestival(0, [](PlayerData& save) { save.isSeenEventTutorial = false; });
    player.Tap("btnEvent");
    // The list must hold this window alone: the event panel is not to open beneath the tutorial.
    EXPECT_THAT(player.Drive().Windows(), testing::ElementsAre("Event_Tutorial_Panel"));
    player.Tap("Event_Tutorial_Panel/playButton");

    // Each tab is paired with a card that shows on it, so the check after closing the info tells
    // which tab came back.
    for (const auto& [tab, card] : {std::pair("btnEvtAchievements", "achievement1"), {"btnEvtShop", "item100"}}) {
        player.Tap(tab);
        player.Tap("header/btnInfo");
        player.Tap("Event_Tutorial_Panel/playButton");
        player.Step(0.5s);
        EXPECT_TRUE(player.IsVisible(card));
    }
}

TEST(LiveEvent, NewsOfALiveEventLeadsIntoThePass) {
    Player player = DuringTheFestival(0);
    player.Step(1s);
    Start_Game_Sequence::onEventNewsTrigger();
    player.Tap("objsInEventTime/playButton");
    EXPECT_THAT(player.Drive().Windows(), testing::ElementsAre("Event_Panel"));
}

TEST(LiveEvent, AnEventNotYetAnnouncedIsNoNews) {
    PlayerOptions options;
    options.beforeBoot = [] {
        // Server time 100 lies before the event's start_time of 500, so it is known but not yet
        // announced.
        engine::Http::Serve(std::string(kEventsLink.local), [](const engine::HttpRequest&) {
            return engine::HttpReply{.body = R"({"data": {"server_time": 100, "event_list": [
                {"event_id": 1, "start_time": 500, "start_buy_time": 600, "end_time": 700}]}})"};
        });
    };
    Player player = Player::From("mid-game", options);
    player.Step(1s);
    // Makes sure the reply has arrived; without it, an empty window list would prove nothing.
    ASSERT_EQ(Event_Panel::eventId, "1");
    Start_Game_Sequence::onEventNewsTrigger();
    EXPECT_THAT(player.Drive().Windows(), testing::IsEmpty());
}

TEST(LiveEvent, TheTimeLeftAllowsForTimeInTheBackground) {
    Player player = DuringTheFestival(0);
    player.Step(2s);
    float secondsLeft = 0;
    Event_Panel::onEventTimeLeftCount.Add(&player.Find<Event_Panel>(), [&](float seconds) { secondsLeft = seconds; });

    player.Away(7 * kDay);
    player.Step(2s);
    // The game starts at noon on the 16th, so seven days away lead to noon on the 23rd, 12 hours
    // before the end. The 30 s allow for the frames played in between.
    EXPECT_NEAR(secondsLeft, 12 * 3600, 30);
    player.Away(kDay);
    player.Step(2s);
    // Now 12 hours past the end, the time left stops at 0 and does not turn negative. The earlier
    // check has shown that the listener is called, so this is not just the starting value.
    EXPECT_EQ(secondsLeft, 0);
}

TEST(LiveEvent, ConvertedTokensLeaveNoBadgesInTheNextEventsShop) {
    // The saved end date is older than the present festival, so the 500 tokens belong to an
    // earlier event and must be converted first.
    Player player = DuringTheFestival(500, [](PlayerData& save) { save.dtEventEnd = "2025/06/10 00:00:00"; });
    const auto& badges = Saved().unseenInventory.notificationEventShop;
    player.Step(1s);
    EXPECT_GT(badges.GetUnseenCount(), 1);

    player.Tap("Event_End_Panel/btnContinue");
    EXPECT_EQ(badges.GetUnseenCount(), 1);  // the free video
}

TEST(LiveEvent, TheCheatResetStartsEveryAchievementAnew) {
    PlayerOptions options;
    options.liveOps = options.debug = true;
    // Gives group 5 some progress, or the zero after the reset would say nothing.
    options.editSave = [](PlayerData& save) { save.eventInventory.UpdateAchievementsProgress(5, 1, 1, 3); };
    Player player = Player::From("mid-game", options);
    player.Tap("debugButton");
    player.Step(0.5s);
    player.RevealAndTap("btnResetEventAchievement");

    ASSERT_EQ(Saved().eventInventory.achievementsDatas.size(), 5u);
    EXPECT_EQ(Saved().eventInventory.GetAchievementsData(5, 1)->progress, 0);
    EXPECT_FALSE(player.Find<Event_Achievements_Content>("achievement5").IsClaimAble());
}

TEST(EventShop, SellsTheCandyIslandsButNoSkinOfABridge) {
    Player player = DuringTheFestival(3000);
    // Turns item 31 into a bridge skin before the shop is opened; its card must then be missing
    // altogether.
    Design().GetEventShopData(31, 1)->RewardAmount = "ST1801";
    OpenShop(player);
    EXPECT_FALSE(target::Find("item31"));

    Buy(player, 32);
    player.Tap("New_Skin_Pop_Up/okButton");
    EXPECT_TRUE(player.IsVisible("item32/txtMax"));
    // Leaves the shop and puts the island skin on by way of the skins window, which shows that the
    // purchase can be used.
    for (const char* path : {"Event_Panel/closeButton", "btnSkin", "islandSkinsSelector", "cardWD0001/useButton"}) {
        player.Tap(path);
    }
    EXPECT_EQ(Saved().currentIslandSkin, "WD0001");
}

TEST(EventShop, ATimedVipPassLeavesWhenItsOfferEnds) {
    Player player = DuringTheFestival(0);
    // Both the offer's timer and the countdown in the save are set to 5 s before the shop opens,
    // so the 7 s step below runs past them.
    Design().data.iapData.GetIAPContentData(Event_Panel::kVipBundle)->ShowTimer = 5;
    Saved().iapCountdownInventory.Add(Event_Panel::kVipBundle, 5);
    OpenShop(player);
    EXPECT_TRUE(player.Sees("VIP Pass"));

    player.Step(7s);
    EXPECT_FALSE(target::Find("Event_Panel/bundle"));
    // Only the bundle goes; the rest of the shop must still take taps.
    EXPECT_TRUE(player.CanTap("item100/btnClaim"));
}

TEST(EventShop, TakesTokensAtCollectAndPaysEachKindOfItem) {
    Player player = DuringTheFestival(2500);
    const SuperBigFloat gems = player.Gems();
    Tuning().eventVisitorEventReward = 0;
    OpenShop(player);

    TapItem(player, 20);
    // With the success window open nothing has been paid yet; collect then takes 200 and leaves
    // 2300.
    EXPECT_EQ(Tokens(), 2500);
    player.Tap("uiPanel_IAP_Success/btnCollect");
    player.Step(0.5s);
    EXPECT_NEAR(Tokens(), 2300, 0.01);
    EXPECT_EQ(player.Gems(), gems.Plus(20));

    // Item 21 has three levels. The fourth tap must open no window, and the card shows its
    // maximum.
    for (int level = 0; level < 3; ++level) Buy(player, 21);
    EXPECT_GT(Saved().speedBoosterTimer, 0);
    TapItem(player, 21);
    player.Step(0.5s);
    EXPECT_FALSE(player.IsOpen("uiPanel_IAP_Success"));
    EXPECT_TRUE(player.IsVisible("item21/txtMax"));

    Buy(player, 22);
    EXPECT_EQ(Save().GetActiveCoinBoosterMultiplier(), 2);
    Buy(player, 30);
    EXPECT_TRUE(Saved().skinsInventory.IsBoughtSkin("ST0101"));
    // Closes the pop-up of the new skin so that the next tap reaches the shop.
    player.Tap("New_Skin_Pop_Up/closeButton");

    TapItem(player, 31);
    EXPECT_TRUE(player.IsOpen("Cannot_Buy_Event_Currency_Panel"));
    // Items 21, 22 and 30 took 1350 of the 2300. Item 31 costs more than the 950 left, so the
    // refusal must not change them.
    EXPECT_NEAR(Tokens(), 950, 0.01);
}

TEST(EventShop, TheVipPassDoublesAchievementsAndWhatTheyPayCanBeSpentAtOnce) {
    // Fills group 1 far enough to be claimed, but leaves the claim until after the pass is bought,
    // as the pass has to count at that moment.
    Player player =
        DuringTheFestival(0, [](PlayerData& save) { save.eventInventory.UpdateAchievementsProgress(1, 1, 1, 10); });
    OpenShop(player);
    player.Tap("Event_Panel/buy");
    player.Tap("ServiceDialog/buyButton");
    player.Tap("uiPanel_IAP_Success/btnCollect");
    player.Tap("btnEvtAchievements");
    player.Tap("achievement1/btnClaim");
    EXPECT_EQ(Tokens(), 60);

    player.Tap("btnEvtShop");
    player.Step(0.5s);
    EXPECT_FALSE(player.Sees("VIP Pass"));
    // The first level of item 21 costs just the 60 tokens of the claim, so buying it proves that
    // they can be spent right away.
    Buy(player, 21);
    EXPECT_EQ(Tokens(), 0);
}

TEST(EventShop, TheVideoItemRestsOnTimeHoweverOftenTokensCome) {
    Player player = DuringTheFestival(0);
    Tuning().isAlwaysSkipWatchAds = true;
    Tuning().eventFreeLolipopCooldown = 10;
    OpenShop(player);
    for (int video = 0; video < 4; ++video) TapItem(player, 100);
    EXPECT_EQ(Tokens(), 100);
    EXPECT_TRUE(player.IsVisible("item100/txtCooldown"));

    // 22 steps of 0.5 s make 11 s, just over the cooldown of 10 s. If each token that came in
    // began the rest anew, the item would still be resting at the end.
    for (int token = 0; token < 22; ++token) {
        Save().GiveMeEventCurrency(1);
        player.Step(0.5s);
    }
    EXPECT_FALSE(player.IsVisible("item100/txtCooldown"));
    EXPECT_EQ(player.TextOf("item100/txtAdsAmount"), "3");
}

TEST(EventShop, AVideoItemOfOneLevelRestsAfterItsFirstVideo) {
    Player player = DuringTheFestival(0);
    Tuning().isAlwaysSkipWatchAds = true;
    // Leaves the video item a single level; done before the shop opens.
    std::erase_if(Design().data.event_Shop_Level_Data.datas,
                  [](const auto& level) { return level->RequireAd && level->RewardLevel > 1; });
    OpenShop(player);
    TapItem(player, 100);
    TapItem(player, 100);
    // Two taps but the pay of one video: the second tap falls into the rest.
    EXPECT_EQ(Tokens(), 20);
}

}  // namespace
}  // namespace velmora

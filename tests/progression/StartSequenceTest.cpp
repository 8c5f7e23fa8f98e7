/*
 * Starts a session from a prepared mid-game save and checks which windows stand open half a second
 * after each tap or press of the back key. Return builds the save, and WindowsSoon steps the game
 * and reads the windows back. As a closed window makes room for the next, the taps in a test must
 * follow the order of the pop-ups.
 */
#include "core/save/PlayerSave.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "support/Player.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr const char* kTwoHoursAgo = "2025/06/16 10:00:00";

// Somebody who was away for two hours, holds event tokens and has never seen the social invite.
Player Return(const std::function<void(PlayerData&)>& edit) {
    PlayerOptions options{.isGreeted = true};
    options.editSave = [&edit](PlayerData& save) {
        save.enterGameCount = 1;
        save.isStartGameInstagramShow = false;
        save.dtOnQuit = kTwoHoursAgo;
        save.eventCurrency.Clone(30);
        // Runs last, so that a test can override any of the defaults above, as the first visit
        // does with enterGameCount.
        edit(save);
    };
    return Player::From("mid-game", options);
}

std::vector<std::string> WindowsSoon(Player& player) {
    player.Step(0.5s);
    return player.Drive().Windows();
}

TEST(StartSequence, BringsOnePopUpAfterTheOther) {
    Player player = Return([](PlayerData& save) { save.dtEventEnd = "2025-06-15 10_00_00"; });

    EXPECT_THAT(WindowsSoon(player), ElementsAre("Event_End_Panel"));
    player.Tap("Event_End_Panel/btnContinue");
    EXPECT_THAT(WindowsSoon(player), ElementsAre("Whats_New_Panel"));
    player.Back();
    EXPECT_THAT(WindowsSoon(player), ElementsAre("OfflinePanel"));
    player.Tap("OfflinePanel/freeButton");
    EXPECT_THAT(WindowsSoon(player), ElementsAre("Instagram_Connect_Panel"));
    player.Tap("Instagram_Connect_Panel/closeButton");
    EXPECT_THAT(WindowsSoon(player), ElementsAre());
    EXPECT_TRUE(Start_Game_Sequence::isInit);
    EXPECT_TRUE(Saved().isStartGameInstagramShow);
}

TEST(StartSequence, GoesOnWhenNoEventHasEnded) {
    // No stamp, one still to come and one that is no date must all skip the event window and open
    // the news first.
    for (const char* stamp : {"", "2030/01/01 00:00:00", "the day before yesterday"}) {
        Player player = Return([stamp](PlayerData& save) { save.dtEventEnd = stamp; });
        EXPECT_THAT(WindowsSoon(player), ElementsAre("Whats_New_Panel")) << stamp;
    }
}

TEST(StartSequence, KeepsTheOfflineEarningsThroughABreakTakenOverTheNews) {
    Player player = Return([](PlayerData&) {});
    player.Away(20min);
    player.Back();
    EXPECT_THAT(WindowsSoon(player), ElementsAre("OfflinePanel"));
    // Two hours make 120 minutes; the break of 20 minutes must neither be added, giving 140, nor
    // take their place.
    EXPECT_THAT(player.TextOf("OfflinePanel/timePassedText"), testing::StartsWith("120/"));
}

TEST(StartSequence, SparesAFirstVisitTheNewsAndTheInvite) {
    Player player = Return([](PlayerData& save) { save.enterGameCount = 0; });
    // The offline window is the first to open here, so it can be tapped without closing the news
    // before it.
    player.Tap("OfflinePanel/freeButton");

    EXPECT_THAT(WindowsSoon(player), ElementsAre());
    EXPECT_EQ(Saved().enterGameCount, 1);
    EXPECT_TRUE(Start_Game_Sequence::isInit);
}

}  // namespace
}  // namespace velmora

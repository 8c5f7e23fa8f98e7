#include "platform/services/Dialogs.h"
#include "progression/achievements/Achievements_Controller.h"
#include "social/games/GooglePlayGameServiceUtilities.h"
#include "standins/TestGamesService.h"
#include "support/SmallPark.h"

namespace velmora {
namespace {

using Games = GooglePlayGameServiceUtilities;
using testing::ElementsAre;

// The games service's ids are settings: these are laid over the shipped ones.
constexpr const char* kAchievementIds = R"({"gamesService": {"achievementIds": {
    "TapOnRides": "TapOnRides", "BuildRollerCoaster": "BuildRollerCoaster", "BuildSkyswinger": "BuildSkyswinger"}}})";

// What the analytics would hear.
struct Announcements : engine::Referable {
    // Has to run before boot, because a new player's first ride is announced while the game
    // starts.
    void Listen() {
        const auto note = [this](const char* kind) {
            return [this, kind](const std::string& name, const std::string&, float amount) {
                // The amount is rounded to a whole number: one tap of three is 33.3 and reads 33,
                // two are 66.7 and read 67.
                lines.push_back(fmt::format("{} {} {:.0f}", kind, name, amount));
            };
        };
        Achievements_Controller::onAchievementEventGenerate.Add(this, note("step"));
        Achievements_Controller::onAchievementEventComplete.Add(this, note("done"));
    }

    std::vector<std::string> lines;
};

TEST(Achievements, AreAnnouncedAndReportedUntilTheyAreComplete) {
    // Declared before the player, so it outlives the game whose events call back into it.
    Announcements heard;
    Player player = PlayerOf({.coins = 500, .beforeBoot = [&] { heard.Listen(); }, .settings = kAchievementIds});
    Design().data.achievements.GetData("Tap on Rides")->Amount = 3;
    // One tap more than the target of 3: the fourth adds no line and leaves the saved count at 3.
    for (int i = 0; i < 4; ++i) {
        player.RevealAndTap("ST00/tapArea");
        player.Step(7s);
    }
    EXPECT_THAT(std::exchange(heard.lines, {}),
                ElementsAre("step TapOnRides 33", "step TapOnRides 67", "step TapOnRides 100", "done TapOnRides 100"));
    EXPECT_EQ(Saved().achievementsInventory.tapStructuresTimes, 3);
    EXPECT_EQ(TestGamesService::ProgressOf("TapOnRides"), 100);

    player.RevealAndTap("ST01/PurchaseMe");
    // A ride is announced with the amount 1, where the taps above gave a percentage. The list
    // holds nothing older, since the exchange emptied it.
    EXPECT_THAT(heard.lines, ElementsAre("step BuildDropTower 1", "done BuildDropTower 1"));
}

TEST(Achievements, TheShippedIdsMoveThePlayersListAsRidesAreBuilt) {
    // No settings are laid over here, so the reports go out under the shipped ids.
    Player player = PlayerOf({.coins = 500});
    player.RevealAndTap("ST01/PurchaseMe");
    player.Step(1s);
    player.Tap("btnSetting");
    player.Tap("SettingPanel/btnAcheivement");
    player.Step(1s);

    EXPECT_TRUE(player.Sees("What Goes Up"));
    EXPECT_TRUE(player.Sees("100%"));
    for (const char* ride : {"BuildPlaneRide", "BuildDropTower"}) EXPECT_EQ(TestGamesService::ProgressOf(ride), 100);
    EXPECT_EQ(TestGamesService::ProgressOf("BuildFerrisWheel"), 0);
}

TEST(Achievements, TheFirstRideIsAnnouncedAtTheFirstStart) {
    Announcements heard;
    Player player = Player::New({.beforeBoot = [&] { heard.Listen(); }});
    EXPECT_THAT(heard.lines, ElementsAre("step BuildPlaneRide 1", "done BuildPlaneRide 1"));
}

TEST(Achievements, BuiltRidesAreReportedAgainAtEachStartWithoutBeingAnnounced) {
    Announcements heard;
    Player player = Player::From("mid-game", {.settings = kAchievementIds, .beforeBoot = [&] { heard.Listen(); }});
    // The saved game already has rides, and a start must not announce them as new, although the
    // service is told of them again.
    EXPECT_THAT(heard.lines, testing::Not(testing::Contains(testing::HasSubstr("Build"))));
    EXPECT_EQ(TestGamesService::ProgressOf("BuildRollerCoaster"), 100);
    EXPECT_EQ(TestGamesService::ProgressOf("BuildSkyswinger"), 0);
}

TEST(GamesService, DropsReportsUntilThePlayerSignsInAndShowsAchievementsOnlyThen) {
    Player player = Player::From("tutorial-done", {.settings = R"({"gamesService": {"test": "signedOut"}})"});
    player.StepFrames(2);
    EXPECT_TRUE(player.HasLogged("signInStatus: Failed"));
    // The ride is built in this save, yet its report at the start is lost because nobody was
    // signed in.
    EXPECT_EQ(TestGamesService::ProgressOf("BuildPlaneRide"), 0);

    // While signed out, asking for the list brings up a sign-in dialog instead, and cancelling it
    // leaves no dialog behind.
    Games::ShowAchievements();
    player.Tap("ServiceDialog/cancelButton");
    EXPECT_FALSE(engine::Dialogs::Current());

    Games::ShowAchievements();
    player.Tap("ServiceDialog/signInButton");
    player.Tap("ServiceDialog/okButton");
    // Sent after the sign-in, so this report is kept and the list shows its 40%.
    Games::DoUnlockAchievements("OpenChest", 40);
    Games::ShowAchievements();
    player.Step(1s);
    EXPECT_TRUE(player.Sees("Treasure Hunter"));
    EXPECT_TRUE(player.Sees("40%"));
}

TEST(GamesService, IsLeftAloneOffAndroid) {
    Player player = Player::From("tutorial-done", {.platform = "iOS"});
    Games::ShowAchievements();
    player.StepFrames(2);
    EXPECT_FALSE(engine::Dialogs::Current());
    EXPECT_FALSE(player.HasLogged("signInStatus"));
    EXPECT_EQ(TestGamesService::ProgressOf("BuildPlaneRide"), 0);
}

}  // namespace
}  // namespace velmora

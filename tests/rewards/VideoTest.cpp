/*
 * Asks AdManager for rewarded videos and checks the answer that comes back, whether the video is
 * an ad from the network or the game's own trailer. Each Request keeps the answers to one call,
 * while the tests bring about the ending through TestAds or Fake_Ad_Panel. The ad classes, the
 * sound and the screen are shared by the whole process, so a Player must be running before a
 * Request is made. The last test goes below AdManager and times how AppLovinController asks for
 * ads.
 */
#include "platform/audio/Audio.h"
#include "platform/host/Screen.h"
#include "rewards/QuietPark.h"
#include "rewards/ads/AdManager.h"
#include "rewards/ads/AppLovinController.h"
#include "rewards/ads/Fake_Ad_Panel.h"
#include "standins/TestAds.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts a video as it is constructed and collects what the callback says. The callback holds a
// pointer to this object, so a Request must stay where it is, and alive, for as long as an answer
// may still come.
struct Request {
    Request() {
        AdManager::Instance->ShowRewardedVideo([this](bool isSuccess) { answers.push_back(isSuccess); });
    }
    // A list and not a single flag, so that a missing answer and a repeated one both show up.
    std::vector<bool> answers;
};

// Closes the trailer without its button, as other code might. Whether that counts as watched
// depends on how far the trailer had run.
void CloseTrailerByCode() {
    Fake_Ad_Panel::Instance->uiPanel->Hide();
}

TEST(Videos, EveryEndingAnswersOnceAndGivesBackSoundAndSleep) {
    struct Ending {
        std::string name;
        // False makes the loop expire the loaded ad before the request, so that the trailer plays
        // in its place.
        bool isNetworkAd;
        bool expected;
        std::function<void(Player&)> play;
    };
    // A network ad needs its reward before it closes, enough time on screen and a connection at
    // the close. Three seconds are refused even with a reward, while six are enough. The trailer
    // runs for 30 seconds, so 30.1 finishes it and 10 does not, and it needs no connection.
    const std::vector<Ending> endings{
        {"rewarded", true, true, [](Player& p) { WatchNetworkAd(p, 6s, true); }},
        {"not rewarded", true, false, [](Player& p) { WatchNetworkAd(p, 6s, false); }},
        {"too short", true, false, [](Player& p) { WatchNetworkAd(p, 3s, true); }},
        {"reward after the close", true, false,
         [](Player& p) {
             WatchNetworkAd(p, 6s, false);
             // The close has already been answered with false, so a reward that comes after it
             // must not change the outcome or add a second answer.
             TestAds::Get().Reward();
         }},
        {"offline at the close", true, false,
         [](Player& p) {
             p.SetOnline(false);
             WatchNetworkAd(p, 6s, true);
             p.Tap("No_Internet_Panel/okayButton");
         }},
        {"trailer, offline", false, true,
         [](Player& p) {
             p.SetOnline(false);
             p.Step(30.1s);
             TapTwice(p, "Fake_Ad_Panel/btnClose");
         }},
        {"trailer closed early", false, false,
         [](Player& p) {
             p.Step(10s);
             CloseTrailerByCode();
         }},
        {"finished trailer closed without its button", false, true,
         [](Player& p) {
             p.Step(30.1s);
             CloseTrailerByCode();
         }},
    };

    // The network has an ad to give before the game boots, so that one can be loaded by the time
    // of the first request.
    Player player = QuietPark({}, [] { TestAds::Get().hasFill = true; });
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // An ending before this one may have left the player offline.
        player.SetOnline(true);
        if (!ending.isNetworkAd) TestAds::Get().Expire();

        Request request;
        // Checked without a step in between: the sound must stop and the screen be kept awake as
        // soon as the video is asked for.
        EXPECT_TRUE(engine::Audio::IsPaused() && engine::Screen::neverSleep);
        ending.play(player);
        player.Step(0.5s);
        // Late echoes change nothing.
        TestAds::Get().Hide();
        CloseTrailerByCode();
        player.Step(0.5s);

        EXPECT_THAT(request.answers, ElementsAre(ending.expected));
        EXPECT_FALSE(engine::Audio::IsPaused() || engine::Screen::neverSleep || Fake_Ad_Panel::isWatchingFakeAd);
    }
}

// Covers an ad that is loaded but fails to display, and one that is gone when it is to be shown.
// Both must answer false, since a caller left without an answer would wait for ever.
TEST(Videos, AnAdThatCannotBeShownIsRefused) {
    Player player = QuietPark({}, [] { TestAds::Get().hasFill = TestAds::Get().failsToDisplay = true; });

    Request failed;
    player.Step(1s);
    EXPECT_THAT(failed.answers, ElementsAre(false));
    EXPECT_FALSE(engine::Audio::IsPaused() || engine::Screen::neverSleep);

    TestAds::Get().failsToDisplay = false;
    Request stale;
    TestAds::Get().Expire();
    // Going straight to the controller asks for an ad that has just expired. The request still
    // waiting must be refused within this call, as no frame passes before the check.
    AppLovinController::Instance->ShowRewardedAd();
    EXPECT_THAT(stale.answers, ElementsAre(false));
}

TEST(Videos, TheTrailerCountsOnlyWhileWatchedAndIgnoresTheBackKey) {
    Player player = QuietPark();
    // The trailer has room for one caller. The second request takes over and gets the answer, and
    // the first is never answered.
    Request replaced;
    Request request;
    EXPECT_EQ(player.TextOf("Fake_Ad_Panel/txtTimer"), "30");

    player.Step(10s);
    player.Back();
    engine::Stage::SendFocus(false);
    player.Step(10s);
    engine::Stage::SendFocus(true);
    // Of the 20 seconds gone by, the 10 without focus do not count, so 30 - 10 = 20 remain. The
    // back key pressed before them has not closed the trailer.
    EXPECT_EQ(player.TextOf("Fake_Ad_Panel/txtTimer"), "20");
    EXPECT_FALSE(player.IsVisible("Fake_Ad_Panel/btnClose"));

    player.Step(20s);
    player.Tap("Fake_Ad_Panel/btnClose");
    EXPECT_THAT(request.answers, ElementsAre(true));
    EXPECT_THAT(replaced.answers, IsEmpty());
}

TEST(Videos, TheNoAdsPackRewardsAtOnce) {
    Player player = QuietPark([](PlayerData& save) { save.isNoAds = true; });
    // A close event would mean that a video had been opened, so merely raising one fails the test.
    AdManager::onWatchAdsClose.Add(&*AdManager::Instance, [] { ADD_FAILURE() << "no video was shown"; });

    Request request;
    // No step is taken first: the owner of the pack is answered during the call itself.
    EXPECT_THAT(request.answers, ElementsAre(true));
    EXPECT_FALSE(player.IsOpen("Fake_Ad_Panel") || engine::Audio::IsPaused());
}

TEST(Videos, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    Player player = Player::From("tutorial-done", {.settings = R"({"ads": {"key": "k", "rewardedUnitIdIos": "ios"}})",
                                                   .platform = "iOS",
                                                   .beforeBoot = [] { TestAds::Get().hasFill = true; }});
    TestAds& ads = TestAds::Get();
    // Key and unit id are joined so that one check covers both: "k" and "ios" from the settings
    // give "kios".
    EXPECT_EQ(ads.key + ads.lastUnitId, "kios");
    EXPECT_TRUE(!ads.hasUserConsent && !ads.isAgeRestrictedUser && ads.doNotSell);

    std::vector<long> waits;
    double lastRequest = engine::Time::Now();
    AppLovinController::onAdsRequest.Add(&ads, [&] {
        // The exchange returns the time of the last request and stores the present one, so each
        // entry is the gap between two requests. Rounding to whole seconds hides the odd frame.
        waits.push_back(std::lround(engine::Time::Now() - std::exchange(lastRequest, engine::Time::Now())));
    });
    const auto stepUntilRequest = [&](size_t count) {
        // The first eight requests take 0 + 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 seconds, which
        // fits within the limit of 200.
        return player.StepUntil([&] { return waits.size() == count; }, 200s);
    };

    ads.hasFill = false;
    AppLovinController::Instance->LoadRewardedAd();
    ASSERT_TRUE(stepUntilRequest(8));
    // The eighth request has gone out but has no answer yet. With an ad available again, two
    // frames let it succeed, and that success is what resets the wait.
    ads.hasFill = true;
    player.StepFrames(2);
    ads.hasFill = false;
    AppLovinController::Instance->LoadRewardedAd();
    ASSERT_TRUE(stepUntilRequest(10));

    // The wait doubles after each failure up to 64 seconds and then stays there. After the success
    // a new load goes out at once, and its first retry is back at 2 seconds.
    EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64, 0, 2));
}

}  // namespace
}  // namespace velmora

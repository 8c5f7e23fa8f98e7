/*
 * Runs the whole game through a Player to check its start, its reloads and its life in the
 * background. Newcomer supplies a save past the tutorial, while the tests that watch the loading
 * itself turn off boot and step the frames on their own. Events are gathered by callbacks added
 * with a local Referable, so a test can check how often and in what order something was announced.
 * Kill, Restart and Away then show what survives the end of a process or an absence.
 */
#include <gmock/gmock.h>

#include "core/GameDataController.h"
#include "core/assets/AssetLoader.h"
#include "core/design/Database.h"
#include "core/loading/LoadingController.h"
#include "core/network/NetworkStatus.h"
#include "core/network/No_Internet_Panel.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "core/startup/SceneNameController.h"
#include "core/time/PlayTimeTracker.h"
#include "core/time/TimedEventsManager.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "support/Player.h"

namespace velmora {
namespace {

using engine::Stage;
using testing::ElementsAre;

// Past the tutorial, with nothing but the first pier and ride.
Player Newcomer(PlayerOptions options = {}) {
    // This replaces any editSave that the caller put in the options.
    options.editSave = [](PlayerData& save) {
        save.isTutorialSuccess = true;
        save.tutorialSteps = 4;
        save.inventorySaveStructures.AddFirstStructureSaveData("PR00", 1);
        save.inventorySaveStructures.AddFirstStructureSaveData("ST00", 1);
    };
    return Player::New(std::move(options));
}

// The bar heads for its end at most a full bar a second, and the game does not wait for it to get there.
TEST(Startup, ANewGameIsSeededBehindALoadingBarThatOnlyMovesForward) {
    PlayerOptions options;
    // Without booting here, the listeners below are in place before the loading begins.
    options.boot = false;
    options.deviceLanguage = "es";
    Player player = Player::New(options);
    engine::Referable listener;
    std::vector<std::string> steps;
    // Saving must not be allowed yet when the world has just been spawned; if it is, the other
    // text lands in the steps and fails the comparison.
    GameController::onWorldSpawned.Add(&listener,
                                       [&] { steps.push_back(Save().isReadyToSave ? "saving too early" : "spawned"); });
    LoadingController::onLoadingCompleted.Add(&listener,
                                              [&] { steps.push_back(player.TextOf("loadingProgressText")); });
    std::vector<float> fills;
    // Samples the bar while the loading screen exists, and is satisfied once something was
    // announced and the screen has gone.
    const auto isLoaded = [&] {
        const bool isShown = !player.FindAll<LoadingController>().empty();
        if (isShown) fills.push_back(player.Find<engine::Image>("loadingProgressFill").fillAmount);
        return !steps.empty() && !isShown;
    };

    ASSERT_TRUE(player.StepUntil(isLoaded, 3s));

    EXPECT_THAT(steps, ElementsAre("spawned", testing::MatchesRegex("Abriendo las puertas\\.\\.\\. [0-9]+ %")));
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_GT(fills.back(), 0.25f);
    // With one sample a frame and 60 frames a second, fewer than 60 samples means less than a
    // second.
    EXPECT_LT(fills.size(), 60u) << "done within a second";
    EXPECT_TRUE(player.FindAll<LoadingController>().empty());
    const InventorySaveStructures& structures = Saved().inventorySaveStructures;
    EXPECT_TRUE(structures.IsStructureBuilt("PR00") && structures.IsStructureBuilt("ST00"));
    // ST01 has an entry without being built, whereas the uids below must have no entry at all.
    EXPECT_TRUE(structures.GetStructureSaveData("ST01") && !structures.IsStructureBuilt("ST01"));
    for (const char* granted : {"PR02", "PR03", "PR05", "ST14"})
        EXPECT_FALSE(structures.GetStructureSaveData(granted)) << granted;
    EXPECT_EQ(player.Coins(), Tuning().startGameSoftCurrency);
    // A brand-new game is not counted as a session yet, while a save past the tutorial is: the
    // reload test below ends at 2.
    EXPECT_EQ(Saved().sessionCount, 0);
}

// Whatever is built behind the loading screen, a frame costs about what the screen itself costs until it has gone. The
// park is tens of thousands of triangles; the windows change by a few hundred from one frame to the next.
TEST(Startup, NoParkIsDrawnBehindTheLoadingBar) {
    constexpr int kLeeway = 2'000;
    PlayerOptions options;
    options.boot = false;
    // Its price tag carries a picture of the ride, which is drawn from its model.
    options.editSave = [](PlayerData& save) { save.inventorySaveStructures.GetStructureSaveData("ST13")->lv = 0; };
    Player player = Player::From("full-park", options);
    Driver& game = player.Drive();
    ASSERT_TRUE(player.StepUntil([] { return engine::Camera::Main() != nullptr; }, 3s));

    // Draws one frame with the given layers and reads its count. All less UiOnly is roughly what
    // the world costs: under 2,000 means no park, more than 20,000 means it is there.
    const auto triangles = [&](engine::Layers layers) {
        game.Draw(1, layers);
        return game.GetStats().triangles;
    };
    EXPECT_FALSE(player.FindAll<LoadingController>().empty());
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_LT(triangles(engine::Layers::All), triangles(engine::Layers::UiOnly) + kLeeway) << frame;
    }

    ASSERT_TRUE(player.StepUntil([&] { return player.FindAll<LoadingController>().empty(); }, 3s));
    EXPECT_GT(triangles(engine::Layers::All), triangles(engine::Layers::UiOnly) + 10 * kLeeway);
}

TEST(Startup, ReloadingInTheSameProcessBringsBackTheSavedGame) {
    Player player = Newcomer();
    Save().GiveMeHardCurrency(30);
    Save().Save(true);
    // These 500 are not saved, so the reload must drop them and show 30; 530 would mean that the
    // old state lived on.
    Save().GiveMeHardCurrency(500);
    engine::Referable listener;
    int spawns = 0;
    GameController::onWorldSpawned.Add(&listener, [&] { ++spawns; });

    engine::Scene::Load(SceneNameController::LoadingScene);
    player.Step(4s);

    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(player.Gems(), SuperBigFloat(30));
    EXPECT_EQ(Saved().sessionCount, 2);
    EXPECT_TRUE(player.FindAll<LoadingController>().empty());
    EXPECT_EQ(player.FindAll<PlayTimeTracker>().size(), 1u);
}

TEST(Startup, OnlyAScreenWiderThan900IsDrawnSmallerAndAReloadDoesNotShrinkItAgain) {
    // Wider screens are drawn at nine tenths: 901 gives 810.9, rounded to 811, and 1080 gives 972.
    // As 972 is itself above 900, a second shrinking would show as 875.
    for (const auto& [width, drawn] : {std::pair(900, 900), {901, 811}, {1080, 972}}) {
        Player player = Newcomer({.size = {width, 1920}});
        engine::Scene::Load(SceneNameController::LoadingScene);
        player.Step(3s);
        EXPECT_EQ(engine::Screen::Resolution().x, drawn);
    }
}

TEST(Startup, TheStoresPricesAreRememberedOnceItIsReady) {
    Player player = Player::New();
    const auto* remembered = Saved().iapOfflineCatalogInventory.GetSku("velmora_booster_0");
    ASSERT_TRUE(remembered);
    EXPECT_GT(remembered->localizedPrice, 0);
    EXPECT_THAT(remembered->localizedPriceString,
                testing::HasSubstr(fmt::format("{:.2f}", remembered->localizedPrice)));
}

TEST(AppLife, LeavingSavesAndOneReturnIsAnnouncedOnce) {
    Player player = Newcomer();
    engine::Referable listener;
    int returns = 0;
    GameDataController::onAppUnpause.Add(&listener, [&] { ++returns; });
    Save().GiveMeHardCurrency(30);

    // One trip away sends both a focus and a pause signal, one nested in the other; together they
    // must count as one return.
    Stage::SendFocus(false);
    Stage::SendPause(true);
    Stage::SendPause(false);
    Stage::SendFocus(true);
    EXPECT_EQ(returns, 1);

    // The test does not call Save, so finding the 30 gems shows that leaving wrote them.
    player.Kill();
    EXPECT_EQ(player.Gems(), SuperBigFloat(30));
}

TEST(AppLife, TheBackKeyAsksBeforeQuitting) {
    Player player = Newcomer();
    player.Step(1s);
    player.Back();
    player.Tap("QuitGamePanel/stayButton");
    player.Step(1s);
    EXPECT_FALSE(player.IsOpen("QuitGamePanel") || player.Drive().HasQuit());

    player.Back();  // not spent on the window that a tap has closed already
    // btnSkip is the button that quits, stayButton the one that goes on playing.
    player.Tap("QuitGamePanel/btnSkip");
    EXPECT_TRUE(player.Drive().HasQuit());
}

TEST(AppLife, EachLossAndReturnOfTheNetworkIsAnnouncedOnce) {
    Player player = Newcomer();
    engine::Referable listener;
    std::vector<bool> changes;
    NetworkStatus::onInternetOkay.Add(&listener, [&](bool isOkay) { changes.push_back(isOkay); });

    // The second false is no change and stays silent, so three settings give two announcements.
    for (const bool isOnline : {false, false, true}) {
        player.SetOnline(isOnline);
        player.Step(4.1s);
    }

    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST(AppLife, TheNoInternetWindowIsDismissedByItsButton) {
    Player player = Newcomer();
    No_Internet_Panel::Instance->OnNoInternet();
    player.Tap("No_Internet_Panel/okayButton");
    player.Step(1s);
    EXPECT_FALSE(player.IsOpen("No_Internet_Panel"));
}

TEST(AppLife, HalfAnHourAwayOrAnUnreadableStampStartsANewPlaySession) {
    Player player = Newcomer();
    player.Restart(29min);
    EXPECT_EQ(PlayTimeTracker::GetSessionCount(), 1);
    // The limit is inclusive: 29 minutes continue the session, 30 start another.
    player.Restart(30min);
    EXPECT_EQ(PlayTimeTracker::GetSessionCount(), 2);

    engine::Preferences::SetString("LastSessionEndTime", "yesterday");
    // Flushed so that the text is in storage when the process is killed and the next start has to
    // read it.
    ASSERT_TRUE(engine::Preferences::Flush());
    player.Kill();
    EXPECT_EQ(PlayTimeTracker::GetSessionCount(), 3);
}

TEST(AppLife, TimedEventsSurviveADamagedFileAndRunOnWhileClosed) {
    Player player = Newcomer();
    engine::Files::Write(player.DataFolder() / "TimeEvents", "{\"allEv");
    player.Kill();
    TimedEventsManager::instance->timedEvents.allEvents.push_back({.eventTitle = "hourly", .hours = 1});

    // The hour is spent in pieces: 59 minutes closed and 3 seconds open are not enough, and the
    // further minute away takes it past 60.
    player.Restart(59min);
    engine::Referable listener;
    std::vector<std::string> finished;
    TimedEventsManager::OnTimedEventComplete.Add(&listener,
                                                 [&](TimedEvent& timer) { finished.push_back(timer.eventTitle); });
    player.Step(3s);
    EXPECT_TRUE(finished.empty());
    player.Away(1min);
    player.Step(5s);
    EXPECT_THAT(finished, ElementsAre("hourly"));
}

TEST(Loads, AnImageDestroyedWhileItWaitsDoesNotHoldUpTheNext) {
    Player player = Newcomer();
    auto gone = engine::Object::Make("gone"), kept = engine::Object::Make("kept");
    auto& image = kept->Add<engine::Image>();
    AssetLoader::LoadSprite("coin", gone->Add<engine::Image>());
    AssetLoader::LoadSprite("gem", image);
    // The first request loses its image before a frame has run, so the loader meets the dead one
    // ahead of the live one.
    gone.reset();

    player.StepFrames(2);

    EXPECT_EQ(image.sprite.Key(), "gem");
}

TEST(Boosters, OneFromAStaffMemberWhoNoLongerExistsAddsNothing) {
    Player player = Newcomer();
    const auto booster = Design().data.boosterData.GetData("BC00");
    Saved().coinBoosterInventory.AddBooster(*booster, 60);
    // STF99 stands for no staff member, so its 5 must not reach the total, which stays at BC00's
    // own multiplier.
    Saved().coinBoosterInventory.AddBooster(5, 60, "STF99");

    EXPECT_EQ(Save().GetActiveCoinBoosterMultiplier(), booster->data.Booster_Multiplier);
}

}  // namespace
}  // namespace velmora

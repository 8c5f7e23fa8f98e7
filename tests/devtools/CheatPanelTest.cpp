/*
 * Plays a mid-game save with the debug panel enabled and checks how its controls change the save,
 * the tuning data, the display and the windows. All but two tests share a fixture whose helpers
 * tap controls as a developer would: Press opens the panel when it is closed, and Enter, Choose
 * and ReloadBy build on Press. Some controls close the panel and others leave it open, so a test
 * makes sure it is closed before turning to the game's own buttons. The other two tests start
 * their own player, one with no debug option and one against a sheet host.
 */
#include "core/Data.h"
#include "core/GameDataController.h"
#include "core/design/Database.h"
#include "core/loading/LoadingController.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "devtools/cheats/DebugPanel.h"
#include "devtools/sheets/CsvFeedClient.h"
#include "guests/staff/Staff.h"
#include "platform/host/Screen.h"
#include "platform/render/Water.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "progression/quests/QuestPanel.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/ads/AdManager.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "support/Player.h"
#include "support/SheetHost.h"
#include "ui/camera/CameraFocus.h"
#include "ui/panels/UI_Panel.h"
#include "world/managers/ManagerActor.h"

namespace velmora {
namespace {

// A developer with the panel at hand, who can also listen in on the game's events.
class CheatPanel : public testing::Test, public engine::Referable {
protected:
    // Looks the panel up on every call, so no reference to it is kept across a reload.
    bool IsOpen() const { return player.Find<DebugPanel>().debugPanel->IsActive(); }

    // Taps debugButton only when the panel is closed, so presses can follow one another whether or
    // not the last control closed it.
    void Press(const std::string& control) {
        if (!IsOpen()) player.Tap("debugButton");
        player.Step(0.3s);
        player.RevealAndTap("DebugPanel/" + control);
    }

    // Empties the field first, so a second entry in the same test does not start from the text of
    // the first; the press then makes it the field that is typed into.
    void Enter(const std::string& field, const std::string& text) {
        player.Find<engine::InputField>(field).SetText("");
        Press(field);
        player.Type(text);
    }

    // Needs two presses, one to unfold the list and one for the entry, which is found by its
    // index: option 2 is the child named option2.
    void Choose(const std::string& dropdown, int option) {
        Press(dropdown);
        Press(dropdown + "/option" + std::to_string(option));
    }

    // Counts the loads before the press, because one that completes while Press is still stepping
    // must be seen too. A failed assertion in here ends only this helper, not the test that called
    // it.
    void ReloadBy(const std::string& button) {
        const int before = loads;
        Press(button);
        ASSERT_TRUE(player.StepUntil([&] { return loads > before; }));
        player.Step(0.5s);
    }

    // Runs once the player member has been built, so loads counts only completions that come after
    // that.
    void SetUp() override {
        LoadingController::onLoadingCompleted.Add(this, [this] { ++loads; });
    }

    Player player = Player::From("mid-game", {.debug = true});
    int loads = 0;
};

TEST(CheatPanelInARelease, CannotBeReachedButStillClearsTheSkipSwitches) {
    // The switch is on before the boot and off after it, so the boot itself must clear it; no
    // control of the panel is touched.
    Player player = Player::From("mid-game", {.beforeBoot = [] { Tuning().isAlwaysSkipIAP = true; }});
    EXPECT_FALSE(player.IsVisible("debugButton"));
    EXPECT_FALSE(Tuning().isAlwaysSkipIAP);
}

TEST_F(CheatPanel, EachButtonRaisesItsEventAndSomeCloseThePanel) {
    // The last value says whether the button closes the panel. The events are held by reference,
    // so the handler below joins the panel's own event and not a copy.
    const std::tuple<const char*, engine::Event<>&, bool> buttons[] = {
        {"parkLvUpButton", DebugPanel::onParkLevelUp, true},
        {"prestigeButton", DebugPanel::onCheatPrestige, true},
        {"completeCurrentQuestButton", DebugPanel::onCheatQuest, true},
        {"iapDailyRewardNextDayButton", DebugPanel::onCheatIAPDailyRewardNextDay, true},
        {"btnAllStaffTapable", DebugPanel::onAllStaffTapable, false},
        {"btnCheatPreRegister", DebugPanel::onCheatPreRegister, false},
        {"btnResetEventAchievement", DebugPanel::onCheatResetEventAchievements, false},
        {"btnShowHideManagers", DebugPanel::onShowHideManagers, false},
        {"btnShowChest", DebugPanel::onShowChest, false},
    };
    for (const auto& [button, event, closes] : buttons) {
        SCOPED_TRACE(button);
        int raised = 0;
        event.Add(this, [&raised] { ++raised; });
        Press(button);
        // The handler refers to raised, which ends with this round, so it must be gone before the
        // next press.
        event.RemoveAll(this);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(IsOpen(), !closes);
        // The game's upgrade button stands for the rest of its interface: it shows exactly when
        // the panel has closed.
        EXPECT_EQ(player.IsVisible("btnUpgrade"), closes);
    }
}

// Its values stay marked through the refreshes that follow, the window's opening and the tickets of other rides among
// them, until the next quest; the counter is full.
TEST_F(CheatPanel, AQuestItCompletesStaysMarkedUntilItIsClaimed) {
    const auto description = [this] { return player.Find<engine::Label>("QuestPanel/questDescription").Text(); };
    const QuestData& quest = *QuestPanel::GetQuestData(Saved().questInventory.currentQuest.uid);
    const std::string target = AmountText(QuestPanel::TargetOf(quest));

    Press("completeCurrentQuestButton");
    player.Step(3s);
    player.Tap("btnQuest");
    EXPECT_THAT(description(), testing::HasSubstr("<color=#FFE515>"));
    EXPECT_THAT(description(), testing::Not(testing::HasSubstr("#FFC623")));
    EXPECT_EQ(player.TextOf("QuestPanel/progressText"), target + "/" + target);

    player.Tap("QuestPanel/claim");
    // The reference was taken before the cheat, so it still names the old quest, and a different
    // uid shows that the claim moved on to the next one.
    EXPECT_NE(Saved().questInventory.currentQuest.uid, quest.uniqueID);
    EXPECT_THAT(description(), testing::Not(testing::HasSubstr("#FFE515")));
}

TEST_F(CheatPanel, ChestsManagersStaffAndTheEarlyBirdGiftAppearAtATap) {
    // Counts only boxes whose object is active, so a box that exists but is hidden does not raise
    // the number.
    const auto chests = [this] {
        return std::ranges::count_if(player.FindAll<Floating_Chest_Box>(true),
                                     [](const Floating_Chest_Box* box) { return box->GetObject().IsActive(); });
    };
    // Gives one flag for each manager in the order they are found. The comparison below goes by
    // index, so that order must be the same on each call.
    const auto managers = [this] {
        std::vector<bool> shown;
        for (const ManagerActor* actor : player.FindAll<ManagerActor>(true)) {
            shown.push_back(actor->GetObject().IsActiveSelf());
        }
        return shown;
    };
    const auto chestsBefore = chests();
    const std::vector<bool> managersBefore = managers();
    // With no manager shown at the start, the first press would have nothing to hide.
    ASSERT_THAT(managersBefore, testing::Contains(true));

    Press("btnShowChest");
    EXPECT_EQ(chests(), chestsBefore + 1);
    Press("btnShowHideManagers");
    const std::vector<bool> flipped = managers();
    ASSERT_EQ(flipped.size(), managersBefore.size());
    // Each flag must turn on its own: shown and hidden has to become hidden and shown, which
    // neither hiding all nor showing all would give.
    for (size_t i = 0; i < flipped.size(); ++i) EXPECT_NE(flipped[i], managersBefore[i]) << i;
    Press("btnShowHideManagers");
    EXPECT_EQ(managers(), managersBefore);

    Press("btnAllStaffTapable");
    int ready = 0;
    for (const Staff* staff : player.FindAll<Staff>()) {
        if (!staff->IsTapable()) continue;
        EXPECT_TRUE(Saved().staffInventory.GetData(staff->staffData->uniqueID)->isReadyToTap);
        ++ready;
    }
    // The loop passes over staff that cannot be tapped, so without this count it would also
    // succeed when nobody became tapable.
    EXPECT_GT(ready, 0);

    // This button leaves the panel open, so it is closed by hand before the window is looked for.
    Press("btnCheatPreRegister");
    Press("closeButton");
    EXPECT_TRUE(player.IsOpen("Pre_Registration_Panel"));
}

TEST_F(CheatPanel, EachToggleFlipsItsSwitch) {
    using Data = GameData::Data;
    // Pointers to members let one loop read and flip every switch. A toggle shows its field as it
    // stands, even where the names seem opposed, as with stopCameraRotationToggle and
    // isCameraAutoRotation.
    const std::pair<const char*, bool Data::*> toggles[] = {
        {"boatStateToggle", &Data::isHideBoatsStateText},
        {"visitorStateToggle", &Data::isHideVisitorsStateText},
        {"structureStateToggle", &Data::isHideStructuresStateText},
        {"hideSeatsByCapacityToggle", &Data::isHideSeatMatchCapacity},
        {"stopCameraRotationToggle", &Data::isCameraAutoRotation},
        {"noGainExpWhenFullToggle", &Data::isNoGainExpWhenFull},
        {"isSpawnBoatToggle", &Data::isSpawnBoat},
        {"isPauseAutomaticFacilityToggle", &Data::isPauseAutomaticFacility},
        {"AllowFocusFacilityToggle", &Data::allowFocusFacility},
        {"toggleSkipIAP", &Data::isAlwaysSkipIAP},
        {"toggleSkipWatchAds", &Data::isAlwaysSkipWatchAds},
        {"toggleTapPiersBoostAllVisitors", &Data::isTapPiersBoostAllVisitors},
        {"toggleDisableLootBox", &Data::isNotUseLootBoxSystem},
        {"toggleDisableStaff", &Data::isNotUseStaffSystem},
        {"toggleDisableSkin", &Data::isNotUseSkinSystem},
    };
    for (const auto& [toggle, field] : toggles) {
        const bool before = Tuning().*field;
        EXPECT_EQ(player.Find<engine::Toggle>(toggle).IsOn(), before) << toggle;
        Press(toggle);
        // Nothing flips the switches back, so all of them stay changed for the checks after the
        // loop.
        EXPECT_NE(Tuning().*field, before) << toggle;
    }
    EXPECT_TRUE(player.HasLogged("ToggleSkipIAP >> value: True"));

    Press("use60fpsToggle");
    EXPECT_EQ(engine::Screen::targetFrameRate, 30);
    // Comes after the loop because it turns the log off, while the ToggleSkipIAP line has to be
    // written with the log on.
    Press("useDebugLogToggle");
    EXPECT_FALSE(engine::Log::IsEnabled());

    Press("closeButton");
    EXPECT_TRUE(player.IsVisible("btnUpgrade"));
    // The loop has flipped isNotUseStaffSystem and isNotUseSkinSystem, which is why these two
    // buttons are gone while the upgrade button is back.
    EXPECT_FALSE(player.IsVisible("btnStaff") || player.IsVisible("btnSkin"));
    // Reopens the panel that was just closed. Closing it brought btnUpgrade back above, so its
    // absence after the second close is the work of this toggle.
    Press("toggleHideAllUI");
    Press("closeButton");
    EXPECT_FALSE(player.IsVisible("btnUpgrade") || player.IsVisible("currencyLerpSoft"));
}

TEST_F(CheatPanel, SlidersChangeTheDisplayAndTheClockUntilTheyAreReset) {
    for (const char* slider : {"resolutionSlider", "renderScaleSlider", "timeScaleSlider"}) Press(slider);
    // One press on each slider gives a width of 540 * 0.625 * 1.125, about 379.7 pixels, and a
    // time scale near 5, so a frame of 1/60 second counts as about 0.083. The margins allow for
    // where on the slider the tap lands.
    EXPECT_NEAR(engine::Screen::RenderSize().x, 540 * 0.625 * 1.125, 6);
    EXPECT_NEAR(engine::Time::Delta(), 5.0 / 60, 0.003);
    EXPECT_TRUE(player.Sees("Current Resoution : " + std::to_string(engine::Screen::Resolution().x) + "x"));

    for (const char* reset : {"resetResolution", "resetRenderScale", "resetTimeScale"}) Press(reset);
    // A reset must restore the exact values, so no margin is given here.
    EXPECT_EQ(engine::Screen::RenderSize(), glm::ivec2(540, 960));
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(player.Sees("Current TimeScale : 1.00"));

    Enter("inputFieldCameraAutoRotationSpeed", "2.5");
    EXPECT_EQ(Tuning().cameraAutoRotationSpeed, 2.5f);
    // Typing goes on in the same field, whose text is then no longer a number; the last good value
    // must stay.
    player.Type("x");
    EXPECT_EQ(Tuning().cameraAutoRotationSpeed, 2.5f);
}

TEST_F(CheatPanel, GivesMoneyStaffBoxesBoatsAndVideos) {
    const SuperBigFloat gems = player.Gems();
    Enter("currencyInputField", "5");
    Choose("currencyNotationDropdown", 2);
    Choose("currencyTypeDropdown", 1);
    Press("giveMeMoneyButton");
    // Notation option 2 stands for millions and type option 1 for gems, so 5 becomes 5,000,000
    // gems on top of those already held.
    EXPECT_EQ(player.Gems(), gems.Plus(5e6f));

    Choose("cheatAddStaffDropdown", 15);
    Press("cheatAddStaffButton");
    EXPECT_TRUE(Saved().staffInventory.GetData("STF15"));
    EXPECT_EQ(player.TextOf("currencyLerpHard"), "5M");

    // One list hears three events, so it checks their order and that none is raised twice, as well
    // as their values.
    std::vector<std::string> asked;
    GameDataController::onForceSpawnMoreBoat.Add(this, [&](int team) { asked.push_back(std::to_string(team)); });
    GameDataController::onForceSpawnBoatAtDistance.Add(this, [&] { asked.emplace_back("all"); });
    DebugPanel::onCheatLootBoxCheat.Add(this, [&](const std::string& uid) { asked.push_back(uid); });
    // Pressed before this test types a number of piers, which reports 0; the second press reports
    // the 3 typed in between.
    Press("forceSpawnMoreBoatButton");
    Enter("spawnMoreBoatAtPiersNumberInputField", "3");
    Press("forceSpawnMoreBoatButton");
    Press("forceSpawnOnlyOneBoatButton");
    Choose("cheatLootBoxDropdown", 1);
    Press("cheatLootBoxButton");
    EXPECT_THAT(asked, testing::ElementsAre("0", "3", "all", "LB01"));

    Press("rewardedVideoButton");
    EXPECT_TRUE(AdManager::Instance->IsPending());
}

TEST_F(CheatPanel, PretendsTimeAwayUnlessItIsNoNumber) {
    std::vector<int> pretended;
    DebugPanel::onIdleEarningCheat.Add(this, [&](int seconds) { pretended.push_back(seconds); });
    Choose("idleEarningDropdown", 2);
    // A million hours is 3.6 billion seconds, more than an int can hold, and "soon" is no number,
    // so neither raises the event. The valid entry comes last to show that the refusals did not
    // stop the button: 2 hours are 7200 seconds.
    for (const char* hours : {"1000000", "soon", "2"}) {
        Enter("idleEarningInputField", hours);
        Press("cheatIdleEarningButton");
    }
    EXPECT_THAT(pretended, testing::ElementsAre(7200));
    EXPECT_TRUE(player.IsOpen("OfflinePanel"));
}

TEST_F(CheatPanel, FireworksTintTheSeaForAWhile) {
    Press("fireworkButton");
    const auto& sea = player.Find<engine::Water>();
    EXPECT_EQ(sea.hue, 36);
    EXPECT_FALSE(IsOpen());
    // The reference reads the live hue on each step; it must return to 0 within 20 seconds.
    EXPECT_TRUE(player.StepUntil([&] { return sea.hue == 0; }, 20s));
}

TEST_F(CheatPanel, ASyncUnderAnOpenWindowHarmsNothing) {
    // The tuned speed is replaced by 99 so that finding it again at the end proves a sync really
    // wrote its values.
    const float tunedSpeed = std::exchange(Tuning().visitorSpeed, 99);
    // Pays for the upgrade at the end of the test.
    Save().GiveMeSoftCurrency(SuperBigFloat(1, 4));
    for (const char* opener : {"btnIAP", "btnUpgrade"}) {
        // Leaves only the window under test open, so the first round's window cannot affect the
        // second.
        UI_Panel::HideAll();
        player.Tap(opener);
        Press("syncFromGoogleSheetButton");
        Press("closeButton");
        player.Step(2s);
    }
    EXPECT_EQ(Tuning().visitorSpeed, tunedSpeed);

    const auto level = [] { return Saved().inventorySaveStructures.GetStructureSaveData("ST00")->lv; };
    const int before = level();
    // The upgrade window was opened before the last sync and is still the one on screen, so this
    // tap shows that its card still works on the refilled data.
    player.Tap("UpgradePanel/cardST00/upgradeButton");
    EXPECT_EQ(level(), before + 1);
}

TEST_F(CheatPanel, AReloadKeepsTheParkAndAResetStartsATutorialThatCanBeSkipped) {
    const SuperBigFloat gems = player.Gems();
    ReloadBy("reloadGameButton");
    EXPECT_EQ(player.Gems(), gems);

    // Unlike the plain reload above, this one gives up the save, so the gems fall to the default
    // value.
    ReloadBy("resetSaveButton");
    EXPECT_EQ(player.Gems(), SuperBigFloat());
    EXPECT_TRUE(TutorialManager::inTutorial);

    Press("skipTutorialButton");
    Press("closeButton");
    EXPECT_FALSE(TutorialManager::inTutorial);
    player.Tap("btnUpgrade");
    EXPECT_TRUE(player.IsOpen("UpgradePanel"));
}

TEST_F(CheatPanel, AReloadInTheMiddleOfAGlideToASkinLeavesTheParkRunningAndTheCameraFree) {
    player.Tap("btnSkin");
    SkinsPanel::onFocus(&player.Drive().Find("ST00"));
    ASSERT_TRUE(CameraFocus::isFocusing && SkinsPanel::IsSkinsSelecting());
    // Stopping the clock keeps the glide from finishing by itself while the button is pressed, so
    // only the reload can clear the two static flags. It also makes the reload manage without game
    // time.
    engine::Time::SetScale(0);
    ReloadBy("reloadGameButton");
    EXPECT_FALSE(CameraFocus::isFocusing || SkinsPanel::IsSkinsSelecting());
}

TEST_F(CheatPanel, TheBackKeyOpensNothingBehindIt) {
    player.Tap("debugButton");
    player.Back();
    EXPECT_FALSE(player.IsOpen("QuitGamePanel"));
}

TEST_F(CheatPanel, TwentyResetsAndReloadsLeaveNothingBehind) {
    ReloadBy("resetSaveButton");
    // The baseline is taken after a reset. The last round is number 19, which is odd and so a
    // reset too, and like is compared with like.
    const auto first = player.Drive().GetStats();
    for (int round = 0; round < 20; ++round) ReloadBy(round % 2 == 0 ? "reloadGameButton" : "resetSaveButton");

    const auto last = player.Drive().GetStats();
    EXPECT_LE(last.objects, first.objects);
    EXPECT_LE(last.routines, first.routines);
    EXPECT_LE(last.handlers, first.handlers);
}

// The shipped workbook, published with rows added below the last of their tabs.
class PublishedWorkbook : public Tessfin::Sheets::CsvFeedClient {
public:
    PublishedWorkbook() : CsvFeedClient(engine::Files::BakedPath("workbook")) {}

    // Only stores the row; it reaches the tab each time QueryCells reads it. The keys must be
    // header texts of that tab.
    void Add(const std::string& tab, std::map<std::string, std::string> row) { added[tab].push_back(std::move(row)); }

    std::vector<Tessfin::Sheets::FeedCell> QueryCells(const Tessfin::Sheets::WorksheetEntry& entry) override {
        auto cells = CsvFeedClient::QueryCells(entry);
        // Needs a tab with at least one cell. Added rows are numbered from one past the highest
        // row in use, so they never share a row with the workbook's own.
        int last = std::ranges::max(cells, {}, &Tessfin::Sheets::FeedCell::row).row;
        for (const auto& row : added[entry.title]) {
            ++last;
            for (const auto& [column, text] : row) {
                // The first cell that equals the name is taken for the header, so the header has
                // to exist and come before any equal value.
                const int index = std::ranges::find(cells, column, &Tessfin::Sheets::FeedCell::value)->column;
                cells.push_back({last, index, text});
            }
        }
        return cells;
    }

private:
    std::map<std::string, std::vector<std::map<std::string, std::string>>> added;
};

// A sync fills in the rows that the park holds: a ride or skin that only the sheet names stays out.
TEST(CheatPanelSync, ARideOrSkinThatOnlyTheSheetNamesStaysOut) {
    // The host serves the workbook and the player reads from the host, so they are declared in
    // this order and destroyed in the reverse one.
    PublishedWorkbook workbook;
    workbook.Add("StructureList", {{"UniqueID", "ST20"}, {"StructureName", "Spinning Kettles"}});
    workbook.Add("StructureSkins", {{"UID", "ST0009"}, {"Skin_Name", "Gold Planes"}, {"Target_Structure", "ST00"}});
    const SheetHost host(workbook);
    Player player = Player::From(
        "mid-game",
        {.debug = true, .settings = fmt::format(R"({{"sheets": {{"host": "{}", "design": "park"}}}})", host.address)});
    const auto rides = Design().data.structuresDatas.size();
    const auto skins = Design().data.structuresSkinsDatas.size();
    // Announced before the sync, which logs this error for the ride that the park does not hold.
    player.ExpectError("structureData with ID : ST20 is missing");

    player.Tap("debugButton");
    player.Step(0.3s);
    player.RevealAndTap("DebugPanel/syncFromGoogleSheetButton");

    // Shows that the sync got as far as the staff, so the unchanged counts below do not come from
    // a sync that never ran.
    EXPECT_TRUE(player.HasLogged("ParseStaffsDatabase"));
    EXPECT_EQ(Design().data.structuresDatas.size(), rides);
    EXPECT_EQ(Design().data.structuresSkinsDatas.size(), skins);
    // A skin is left out silently, unlike the ride, whose id is named in an error.
    EXPECT_FALSE(player.HasLogged("ST0009"));
    engine::Settings::Load();  // the host goes with this test
}

}  // namespace
}  // namespace velmora

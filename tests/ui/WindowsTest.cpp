/*
 * Checks which windows are open, in front and reachable as the player taps buttons, presses the
 * back key or turns the wheel. Most tests drive a Player from the "mid-game" save and compare the
 * list of open windows, in order, after each press. One test runs the separate velmora-drive
 * program instead, sends it a script and reads its answers back line by line. The last test needs
 * no player and looks at how a scene reports a broken link.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "scenes/theme/Screen.h"
#include "support/Player.h"
#include "support/Process.h"
#include "ui/hud/UI_MainMenu.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Windows : public testing::Test {
protected:
    std::vector<std::string> Open() { return player.Drive().Windows(); }
    // Steps 0.3 s before the press, then returns the windows left right after it, with no further
    // step. Calls in a row therefore peel off one window after another.
    std::vector<std::string> AfterBack() {
        player.Step(0.3s);
        player.Back();
        return Open();
    }

    Player player = Player::From("mid-game");
};

TEST_F(Windows, TheBackKeyClosesThemFromTheTopAndThenOffersToQuit) {
    player.Tap("btnStaff");
    player.Tap("StaffPanel/cardSTF00");
    player.Tap("StaffSpecificPanel/btnInfo");
    EXPECT_THAT(Open(), ElementsAre("StaffPanel", "StaffSpecificPanel", "StaffInformationPopupPanel"));
    // Whatever lies beneath the front window must be out of reach, both the window under it and
    // the HUD.
    EXPECT_FALSE(player.CanTap("StaffSpecificPanel/btnInfo") || player.CanTap("btnUpgrade"));
    EXPECT_FALSE(player.IsVisible("btnQuest"));

    EXPECT_THAT(AfterBack(), ElementsAre("StaffPanel", "StaffSpecificPanel"));
    EXPECT_THAT(AfterBack(), ElementsAre("StaffPanel"));
    EXPECT_THAT(AfterBack(), IsEmpty());
    EXPECT_TRUE(player.CanTap("btnQuest"));
    // With nothing left to close, the key opens the offer to quit; one more press takes that away
    // as well.
    EXPECT_THAT(AfterBack(), ElementsAre("QuitGamePanel"));
    EXPECT_THAT(AfterBack(), IsEmpty());
}

// A window that its own button closed must not swallow the next press: it goes to the window beneath.
TEST(WindowsClosedByTheirButton, LeaveTheBackKeyToTheWindowBeneath) {
    struct Story {
        const char* beneath;
        std::vector<std::string> taps;
        // Time between the opening taps and the first closing tap: 31 s lets the video reach its
        // close button, 3 s is enough for the restore.
        Player::Duration wait;
        std::vector<std::string> closingTaps;
    };
    const Story stories[] = {
        {"SettingPanel", {"btnSetting", "btnRestoreIAP"}, 3s, {"btnNothingToRestore"}},
        {"CoinBoosterPanel",
         {"btnCoinBooster", "BC00/shopButton"},
         31s,
         {"Fake_Ad_Panel/btnClose", "NoAdsPanel/btnClose"}},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.beneath);
        Player player = Player::From("mid-game");
        for (const std::string& tap : story.taps) player.Tap(tap);
        player.Step(story.wait);
        for (const std::string& tap : story.closingTaps) {
            player.Step(1s);
            player.Tap(tap);
        }
        player.Step(1s);
        // Guards the check below, which would pass for nothing if the window beneath had already
        // gone.
        ASSERT_THAT(player.Drive().Windows(), testing::Contains(story.beneath));

        player.Back();
        player.Step(0.5s);
        EXPECT_THAT(player.Drive().Windows(), testing::Not(testing::Contains(story.beneath)));
    }
}

// Somebody back after two hours doubles the offline coins by a video. The No Ads offer opens as the video ends, and the
// greetings go on: the doubled coins and the invite to follow us over it, then the festival's how-to and the festival,
// which lies in a lower layer and opens beneath the offer. The back key answers the window that the player sees.
TEST(TheBackKey, AnswersTheWindowInFrontWhicheverOpenedLast) {
    const TempFolder folder;
    // The fixture is read as JSON so that only the time of quitting changes; the rest of the save
    // stays as it is.
    engine::Json save = engine::ParseJson(
        *engine::Files::Read(engine::Files::BakedPath().parent_path() / "fixtures/saves/mid-game.json"));
    // The --now value passed below is noon UTC of this same day, which makes the two hours away.
    save["dtOnQuit"] = "2025/06/16 10:00:00";
    struct Step {
        std::string actions;
        std::vector<std::string> windows;
        // Marks the step that is played in the second round only.
        bool isAPressUnderTheDoubledCoins = false;
    };
    const std::vector<Step> story = {
        {"boot", {"Whats_New_Panel"}},
        {"key back", {"OfflinePanel"}},
        {"tap OfflinePanel/watchAdsButton\nstep 40\ntap Fake_Ad_Panel/btnClose",
         {"NoAdsPanel", "Double_Reward_Panel", "Instagram_Connect_Panel"}},
        // The doubled coins are in front of the invite, and must be collected.
        {"key back", {"NoAdsPanel", "Double_Reward_Panel", "Instagram_Connect_Panel"}, true},
        {"tap Double_Reward_Panel/btnCollect", {"NoAdsPanel", "Instagram_Connect_Panel"}},
        {"key back", {"NoAdsPanel", "Event_Tutorial_Panel"}},
        {"tap Event_Tutorial_Panel/playButton", {"NoAdsPanel", "Event_Panel"}},
        {"key back", {"Event_Panel"}},
        {"key back", {}},
    };
    // The story is told twice, and the rest of it must come out the same whether or not the key
    // was pressed under the doubled coins.
    for (const bool isPressedUnderTheDoubledCoins : {false, true}) {
        SCOPED_TRACE(isPressedUnderTheDoubledCoins ? "with a press under the doubled coins" : "");
        Process drive(ProgramPath("velmora-drive") + " --now 1750075200 --data-dir " + (folder.path / "data").string() +
                      " --save " + folder.Write("back.json", save.dump()).string());
        std::vector<const Step*> steps;
        for (const Step& step : story) {
            if (step.isAPressUnderTheDoubledCoins && !isPressedUnderTheDoubledCoins) continue;
            // Pointers into story are fine here, as that vector is const and outlives them. They
            // record which steps were sent, so the answers can be matched up later.
            steps.push_back(&step);
            // Each step ends with two seconds of play and a "ui" request, whose answer is the one
            // with "windows" in it.
            drive.Send(step.actions + "\nstep 2\nui\n");
        }
        // The whole script is sent before any output is read, and the process has to end with 0
        // for the answers to count.
        ASSERT_EQ(drive.Finish(), 0) << drive.Errors();

        std::istringstream answers(drive.Output());
        for (const Step* step : steps) {
            engine::Json answer;
            // Actions may print answers of their own. Reading on to the next line with "windows"
            // keeps answers and steps in pace; if the output runs out, the assertion below names
            // the step.
            for (std::string line; std::getline(answers, line);) {
                answer = engine::ParseJson(line);
                if (answer.contains("windows")) break;
            }
            ASSERT_TRUE(answer.contains("windows")) << step->actions;
            EXPECT_EQ(answer["windows"].get<std::vector<std::string>>(), step->windows) << "after " << step->actions;
        }
        // The second round must start from the save again and not from the data that the first one
        // left.
        std::filesystem::remove_all(folder.path / "data");
    }
}

TEST_F(Windows, OnlyTheOneInFrontShowsItsCross) {
    const std::vector<std::string> stack{"StaffPanel", "StaffSpecificPanel", "StaffInformationPopupPanel"};
    player.Tap("btnStaff");
    player.Tap("StaffPanel/cardSTF00");
    player.Tap("StaffSpecificPanel/btnInfo");
    // Counts down 3, 2, 1. In each round only the window at index open - 1 may show its cross, and
    // tapping that cross leads to the next round.
    for (size_t open = stack.size(); open > 0; --open) {
        player.Step(0.5s);
        ASSERT_EQ(Open().size(), open);
        for (size_t i = 0; i < open; ++i) {
            const std::string cross = stack[i] + "/closeButton";
            EXPECT_EQ(player.IsVisible(cross), i + 1 == open) << cross << " with " << open << " open";
        }
        player.Tap(stack[open - 1] + "/closeButton");
    }
    EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(Windows, OneOfALowerLayerClosesThoseOpenAboveAndBesideIt) {
    player.Tap("btnStaff");
    player.Tap("StaffPanel/cardSTF00");
    // Raised directly, because the button itself cannot be tapped while a window covers the HUD.
    UI_MainMenu::onUpgradeButtonTap();
    EXPECT_THAT(Open(), ElementsAre("UpgradePanel"));
}

TEST_F(Windows, TheBackKeyLeavesEveryHudWindowAndGivesTheHudBack) {
    for (const char* button : {"btnUpgrade", "btnCoinBooster", "btnQuest", "btnSkin", "btnIAP", "btnStaff"}) {
        player.Tap(button);
        ASSERT_THAT(Open(), testing::Not(IsEmpty())) << button;
        // At most three presses, so a window that refuses to close fails the assertion below
        // instead of looping for ever.
        for (int press = 0; press < 3 && !Open().empty(); ++press) AfterBack();
        player.Step(0.5s);
        ASSERT_THAT(Open(), IsEmpty()) << button;
        ASSERT_TRUE(player.CanTap("btnSetting") && player.CanTap("btnUpgrade")) << button;
    }
}

TEST_F(Windows, OneThatMustBeAnsweredOutlastsTheBackKeyAndNothingOpensBehindIt) {
    player.Away(1h);
    player.Step(1s);
    for (int press = 0; press < 3; ++press) EXPECT_THAT(AfterBack(), ElementsAre("OfflinePanel"));
}

// One press for the window in front only, as its one button would: the window beneath stays for the next press.
TEST_F(Windows, OneThatOnlyInformsGivesWayToTheBackKeyAsToItsButton) {
    player.Tap("btnSetting");
    player.Tap("SettingPanel/btnRestoreIAP");
    // The restore takes a while to answer, so this waits for its button for up to 5 s.
    ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("IAPFlowPanel/btnNothingToRestore"); }, 5s));
    EXPECT_THAT(AfterBack(), ElementsAre("SettingPanel"));
    EXPECT_TRUE(player.CanTap("SettingPanel/btnRestoreIAP"));
    EXPECT_THAT(AfterBack(), IsEmpty());
}

TEST_F(Windows, TheWheelLeavesTheParkAloneWhileItScrollsAListThatAPopUpHadCovered) {
    player.Tap("btnStaff");
    player.Tap("StaffPanel/cardSTF00");
    EXPECT_THAT(AfterBack(), ElementsAre("StaffPanel"));

    // Read after the pop-up has closed, so the comparison covers the wheel alone.
    const float fieldOfView = engine::Camera::Main()->fieldOfView;
    engine::Input::PostPointer({270, 480});
    // The field of view is what the wheel would change if the turn reached the park. The pointer
    // is placed first, since it decides what lies under the wheel.
    engine::Input::PostWheel(1);
    player.StepFrames(2);
    EXPECT_EQ(engine::Camera::Main()->fieldOfView, fieldOfView);
}

TEST(SceneWiring, ALinkToSomethingThatIsNotThereFailsTheBuild) {
    engine::Ref<UI_Panel> field;
    Screen screen("Scene");
    // Linking a missing name does not throw here; Finish reports it, and the message has to carry
    // the name so that the broken link can be found.
    screen.LinkPanel(field, "TipJar");
    EXPECT_THAT([&] { screen.Finish(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("TipJar")));
}

}  // namespace
}  // namespace velmora

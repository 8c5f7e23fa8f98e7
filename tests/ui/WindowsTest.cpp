#include <gmock/gmock.h>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "scenes/theme/Screen.h"
#include "support/Player.h"
#include "ui/hud/UI_MainMenu.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Windows : public testing::Test {
protected:
    std::vector<std::string> Open() { return player.Drive().Windows(); }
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
    EXPECT_FALSE(player.CanTap("StaffSpecificPanel/btnInfo") || player.CanTap("btnUpgrade"));
    EXPECT_FALSE(player.IsVisible("btnQuest"));

    EXPECT_THAT(AfterBack(), ElementsAre("StaffPanel", "StaffSpecificPanel"));
    EXPECT_THAT(AfterBack(), ElementsAre("StaffPanel"));
    EXPECT_THAT(AfterBack(), IsEmpty());
    EXPECT_TRUE(player.CanTap("btnQuest"));
    EXPECT_THAT(AfterBack(), ElementsAre("QuitGamePanel"));
    EXPECT_THAT(AfterBack(), IsEmpty());
}

// A window that its own button closed must not swallow the next press: it goes to the window beneath.
TEST(WindowsClosedByTheirButton, LeaveTheBackKeyToTheWindowBeneath) {
    struct Story {
        const char* beneath;
        std::vector<std::string> taps;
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
        ASSERT_THAT(player.Drive().Windows(), testing::Contains(story.beneath));

        player.Back();
        player.Step(0.5s);
        EXPECT_THAT(player.Drive().Windows(), testing::Not(testing::Contains(story.beneath)));
    }
}

TEST_F(Windows, OnlyTheOneInFrontShowsItsCross) {
    const std::vector<std::string> stack{"StaffPanel", "StaffSpecificPanel", "StaffInformationPopupPanel"};
    player.Tap("btnStaff");
    player.Tap("StaffPanel/cardSTF00");
    player.Tap("StaffSpecificPanel/btnInfo");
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
    UI_MainMenu::onUpgradeButtonTap();
    EXPECT_THAT(Open(), ElementsAre("UpgradePanel"));
}

TEST_F(Windows, TheBackKeyLeavesEveryHudWindowAndGivesTheHudBack) {
    for (const char* button : {"btnUpgrade", "btnCoinBooster", "btnQuest", "btnSkin", "btnIAP", "btnStaff"}) {
        player.Tap(button);
        ASSERT_THAT(Open(), testing::Not(IsEmpty())) << button;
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

TEST_F(Windows, TheWheelLeavesTheParkAloneWhileItScrollsAListThatAPopUpHadCovered) {
    player.Tap("btnStaff");
    player.Tap("StaffPanel/cardSTF00");
    EXPECT_THAT(AfterBack(), ElementsAre("StaffPanel"));

    const float fieldOfView = engine::Camera::Main()->fieldOfView;
    engine::Input::PostPointer({270, 480});
    engine::Input::PostWheel(1);
    player.StepFrames(2);
    EXPECT_EQ(engine::Camera::Main()->fieldOfView, fieldOfView);
}

TEST(SceneWiring, ALinkToSomethingThatIsNotThereFailsTheBuild) {
    engine::Ref<UI_Panel> field;
    Screen screen("Scene");
    screen.LinkPanel(field, "TipJar");
    EXPECT_THAT([&] { screen.Finish(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("TipJar")));
}

}  // namespace
}  // namespace velmora

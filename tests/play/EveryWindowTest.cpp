#include <gtest/gtest.h>

#include "core/save/PlayerData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/Player.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

constexpr float kSmallestFit = 0.6f;

// The taps that lead to the windows whose texts depend on how they were reached.
const std::vector<std::vector<std::string>> kRoutes{
    {"btnUpgrade", "cardST00/btnUpgradeManager"},
    {"btnUpgrade", "investmentsTab"},
    {"btnQuest"},
    {"btnStaff", "StaffPanel/cardSTF04"},
    {"btnIAP", "IAPPanel/SP0605/btnInfo"},
    {"btnIAP", "IAPPanel/SP0205/btnInfo"},
    {"btnIAP", "IAPPanel/SP0303/buy"},
    {"noAdsOffer/btnTap"},
    {"btnSetting", "btnMailBox"},
    {"PR03/tapArea"},
};

// Covers what is scrolled out of sight too. A missing term fails the test by itself.
void ExpectOpenWindowsLegible() {
    for (const auto& panel : UI_Panel::allActivePanels) {
        for (const auto* label : panel->GetObject().GetAllInChildren<engine::Label>()) {
            if (label->Text().empty()) continue;
            SCOPED_TRACE(label->GetObject().Path() + ": " + label->Text());
            EXPECT_THAT(label->Text(), testing::Not(testing::HasSubstr("{")));
            EXPECT_GE(label->FitScale(), kSmallestFit);
        }
        for (const auto* image : panel->GetObject().GetAllInChildren<engine::Image>(true)) {
            EXPECT_TRUE(!image->sprite || image->sprite.Exists()) << image->sprite.Key();
        }
    }
}

class EveryWindow : public testing::TestWithParam<const char*> {};

TEST_P(EveryWindow, IsLegibleAndHasItsPictures) {
    PlayerOptions options;
    options.deviceLanguage = GetParam();
    options.liveOps = true;
    options.editSave = [](PlayerData& save) { save.isStaffPanelOpened = true; };
    Player player = Player::From("mid-game", options);
    player.Step(2s);

    for (const auto& route : kRoutes) {
        UI_Panel::HideAll();
        for (const std::string& path : route) {
            player.Reveal(path);
            player.Tap(path);
            player.Step(1s);
            ExpectOpenWindowsLegible();
        }
    }

    const auto windows = player.FindAll<UI_Panel>();
    ASSERT_GT(windows.size(), 40u);
    for (UI_Panel* window : windows) {
        UI_Panel::HideAll();
        window->Show();
        player.Step(0.5s);
        ExpectOpenWindowsLegible();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryWindow, testing::Values("en", "es"));

}  // namespace
}  // namespace velmora

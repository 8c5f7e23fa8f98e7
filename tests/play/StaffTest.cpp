/*
 * Takes staff members through hiring, upgrading, refusal and their gem gift, using the windows for
 * the taps and the save for the results. WithPoppy sets one member's level, cards and hearts
 * directly, so each test begins just at, below or beyond a price. Levels count from 0 in the save
 * but from 1 on screen, so expected values differ by one between the two.
 */
#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "guests/staff/Staff.h"
#include "platform/text/Terms.h"
#include "platform/ui/UiRect.h"
#include "progression/staff/StaffCannotUpgradePanel.h"
#include "progression/staff/StaffPanel.h"
#include "progression/staff/StaffSkillText.h"
#include "shop/offers/IAPInfoPanel.h"
#include "support/Player.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

// Poppy's second level takes 4 cards and 5 hearts; her tenth and last, 200 and 240.
constexpr const char* kPoppy = "STF00";

Player WithPoppy(int lv, float cards, float hearts) {
    return Player::From("tutorial-done", {.editSave = [=](PlayerData& save) {
                            save.isStaffPanelOpened = true;
                            save.staffInventory.Add(kPoppy, lv);
                            save.staffCardInventory.Add(kPoppy, cards);
                            save.heartCurrency.Clone(hearts);
                        }});
}

void OpenPoppy(Player& player) {
    player.Tap("btnStaff");
    player.Tap("StaffPanel/cardSTF00");
}

// Requires Poppy to be in the save already, since the result of GetData is used unchecked.
int PoppyLv() {
    return Saved().staffInventory.GetData(kPoppy)->lv;
}

TEST(StaffLevel, IsBoughtWithExactlyItsCardsAndHearts) {
    Player player = WithPoppy(0, 5, 5);
    OpenPoppy(player);
    EXPECT_TRUE(player.Sees("All tickets pay 5% more."));

    player.Tap("StaffSpecificPanel/btnUpgrade");
    EXPECT_EQ(PoppyLv(), 1);
    EXPECT_EQ(Saved().heartCurrency, SuperBigFloat(0));
    // The price is 4 cards and 5 hearts, so 5 of each leave one card and no hearts. That card
    // appears again at the end as 1/8, against the price of the next level.
    EXPECT_EQ(Saved().staffCardInventory.GetData(kPoppy)->amount, SuperBigFloat(1));

    // The pop-up starts at the old level and counts up, so the text is read once before and once
    // after the wait.
    EXPECT_EQ(player.TextOf("StaffPopupPanel/txtLv"), "1");
    player.Step(1s);
    EXPECT_EQ(player.TextOf("StaffPopupPanel/txtLv"), "2");
    EXPECT_EQ(player.TextOf("StaffPopupPanel/txtBonusInfoAfter"), "All tickets pay 10% more.");
    player.Tap("StaffPopupPanel/closeButton");

    player.Tap("StaffSpecificPanel/btnInfo");
    const auto ticks = std::ranges::count_if(player.FindAll<engine::UiRect>(),
                                             [](const auto* rect) { return rect->GetObject().name == "objTicked"; });
    // One tick for each level reached: the first and the one just bought.
    EXPECT_EQ(ticks, 2);
    player.Back();
    player.Back();
    EXPECT_EQ(player.TextOf("StaffPanel/cardSTF00/txtExp"), "1/8");
}

TEST(StaffLevel, IsRefusedWithTheReasonAndNothingSpent) {
    const struct {
        float cards, hearts;
        // When both are short, as with 3 cards and 4 hearts, the cards are named. The other two
        // cases each miss by one.
        const char* reason;
    } cases[] = {{3, 5, "More cards needed"}, {3, 4, "More cards needed"}, {4, 4, "More hearts needed"}};

    for (const auto& [cards, hearts, reason] : cases) {
        Player player = WithPoppy(0, cards, hearts);
        OpenPoppy(player);
        EXPECT_FALSE(player.IsVisible("StaffSpecificPanel/btnUpgrade"));
        player.Tap("StaffSpecificPanel/btnUpgradeNotEnough");
        EXPECT_TRUE(player.Sees(reason));
        EXPECT_EQ(PoppyLv(), 0);
        EXPECT_EQ(Saved().heartCurrency, SuperBigFloat(hearts));

        player.Tap("StaffCannotUpgradePanel/btnGoToIAP");
        EXPECT_THAT(player.Drive().Windows(), testing::ElementsAre("IAPPanel"));
    }
}

TEST(StaffLevel, EndsAtTheLastRow) {
    // Stored level 8 is the ninth. The last upgrade takes 200 cards and 240 hearts and leaves 300
    // and 260, so what stops the next one is the end of the table and not a lack of means.
    Player player = WithPoppy(8, 500, 500);
    OpenPoppy(player);
    player.Tap("StaffSpecificPanel/btnUpgrade");
    player.Tap("StaffPopupPanel/closeButton");
    player.Step(1s);

    EXPECT_EQ(player.TextOf("StaffSpecificPanel/txtExp"), "MAX");
    player.Tap("StaffSpecificPanel/btnUpgradeNotEnough");
    EXPECT_FALSE(player.IsOpen("StaffCannotUpgradePanel"));
    EXPECT_EQ(PoppyLv(), 9);
}

TEST(StaffRefusal, MakesNoOfferWhenTheCatalogueHasNone) {
    Player player = WithPoppy(0, 0, 0);
    int prompts = 0;
    StaffCannotUpgradePanel::onAdsPrompt.Add(&player.Find<StaffPanel>(), [&] { ++prompts; });
    // A uid that matches no product must leave the offer out and raise no prompt; with SP0602 in
    // its place the same window prompts once.
    Tuning().uidIAPOfferInCannotBuyPanels = "withdrawn";
    OpenPoppy(player);
    player.Tap("StaffSpecificPanel/btnUpgradeNotEnough");
    EXPECT_FALSE(player.IsVisible("StaffCannotUpgradePanel/iapContent"));
    EXPECT_EQ(prompts, 0);

    player.Back();
    Tuning().uidIAPOfferInCannotBuyPanels = "SP0602";
    player.Tap("StaffSpecificPanel/btnUpgradeNotEnough");
    EXPECT_EQ(prompts, 1);
}

TEST(StaffRoster, HiresAMemberWithTheFirstCardAndOffersItsBundleOnce) {
    Player player =
        Player::From("tutorial-done", {.editSave = [](PlayerData& save) { save.isStaffPanelOpened = false; }});
    int offers = 0;
    StaffPanel::onForceShowIAPOffer.Add(&player.Find<StaffPanel>(), [&] { ++offers; });
    player.Tap("btnStaff");
    player.Step(1s);
    // Leaves the panel and opens it again; the offer belongs to the first opening only, so the
    // count stays at 1.
    UI_Panel::HideAll();
    player.Tap("btnStaff");
    EXPECT_EQ(offers, 1);

    player.Tap("parentUndiscoveredStaff/cardSTF04");
    EXPECT_FALSE(player.IsOpen("StaffSpecificPanel"));
    // One card is enough to hire: the member moves from the undiscovered group to the active one
    // and appears in the park.
    Save().GiveStaffCard("STF04", 1);
    player.Tap("parentActiveStaff/cardSTF04");
    EXPECT_TRUE(player.IsOpen("StaffSpecificPanel"));
    EXPECT_TRUE(player.Find<Staff>("Staff/STF04").GetObject().IsActive());
}

TEST(StaffDetails, AreReadOnlyFromAnOffer) {
    Player player = WithPoppy(3, 50, 500);
    IAPInfoPanel::onStaffInfoTap(kPoppy);
    player.Step(0.5s);
    // Poppy is at stored level 3 with 50 cards, yet an offer shows her as new, at level 1 with
    // 0/4, and without the buttons for upgrading.
    EXPECT_EQ(player.TextOf("StaffSpecificPanel/txtLv"), "1");
    EXPECT_EQ(player.TextOf("StaffSpecificPanel/txtExp"), "0/4");
    EXPECT_FALSE(player.IsVisible("StaffSpecificPanel/objButtonGroup"));
}

TEST(StaffSkill, ReadsTimesAsTimersAndLeavesNoPlaceholder) {
    Player player = Player::From("tutorial-done");
    EXPECT_EQ(StaffSkillText(*Design().GetStaffData("STF13"), 1), "Tap for x2 speed for 1m 15s every 20m.");

    for (const engine::Language& language : engine::Terms::Languages()) {
        engine::Terms::SetLanguage(language.name);
        for (const auto& staff : Design().data.staffData) {
            // A brace left in the text means that a translation names a value which was not filled
            // in.
            EXPECT_THAT(StaffSkillText(*staff, 0), testing::Not(testing::HasSubstr("{"))) << staff->uniqueID;
        }
    }
}

TEST(StaffGift, WaitsWhenDeclinedAndPaysWhatItShowedOnce) {
    Player player = Player::From("tutorial-done");
    Save().GiveStaffCard("STF12", 1);
    const SuperBigFloat before = player.Gems();
    player.Reveal("Staff/STF12");
    player.Tap("Staff/STF12");
    player.Tap("StaffRewardCollectPanel/xCollectButton");
    // Closing the panel pays nothing and keeps the gift, so the member can be tapped again.
    EXPECT_EQ(player.Gems(), before);

    player.Tap("Staff/STF12");
    const std::string shown = player.TextOf("StaffRewardCollectPanel/gems/amount");
    player.Tap("StaffRewardCollectPanel/continueCollectButton");
    EXPECT_GT(player.Gems(), before);
    // Compared as formatted text, because the panel's label is the only statement of how much was
    // promised.
    EXPECT_EQ(AmountText(player.Gems().Minus(before)), shown);
    EXPECT_FALSE(player.CanTap("Staff/STF12"));
}

}  // namespace
}  // namespace velmora

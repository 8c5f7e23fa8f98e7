/*
 * Covers the staff from the first card to the last level, and the gifts some members hand out.
 * Most tests start from WithPoppy, which hires one member with a pinned level table and an exact
 * purse, so that costs and remainders can be worked out by hand. The panels are then driven by
 * taps, and the results are read from their texts and from the save. The design table and the
 * tuning are edited in place, some before boot and some while the game runs.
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

constexpr const char* kPoppy = "STF00";

// Her second level takes 4 cards and 5 hearts; her third and last, 8 and 10.
void PinPoppy() {
    // A row holds the shown level, its cards, its hearts and the skill's parameters. Set before
    // boot, these replace the workbook's rows, so retuning the workbook cannot change the sums in
    // the tests.
    Design().GetStaffData(kPoppy)->datas = {{1, 1, 0, "5", "", ""}, {2, 4, 5, "10", "", ""}, {3, 8, 10, "15", "", ""}};
}

// The level counts from 0, one less than the panels show: 0 is the first row and 2 the last.
Player WithPoppy(int lv, float cards, float hearts) {
    const auto hirePoppy = [=](PlayerData& save) {
        save.isStaffPanelOpened = true;
        save.staffInventory.Add(kPoppy, lv);
        save.staffCardInventory.Add(kPoppy, cards);
        save.heartCurrency.Clone(hearts);
        save.coinBoosterInventory = {};  // the tutorial's free boost has run out
    };
    return Player::From("tutorial-done", {.editSave = hirePoppy, .beforeBoot = PinPoppy});
}

void OpenPoppy(Player& player) {
    player.Tap("btnStaff");
    player.Tap("StaffPanel/cardSTF00");
}

int PoppyLv() {
    return Saved().staffInventory.GetData(kPoppy)->lv;
}

TEST(StaffLevel, IsBoughtWithExactlyItsCardsAndHearts) {
    Player player = WithPoppy(0, 5, 5);
    OpenPoppy(player);
    EXPECT_TRUE(player.Sees("All tickets pay 5% more."));

    player.Tap("StaffSpecificPanel/btnUpgrade");
    // The price stands in the row being reached: 5 cards less 4 leave 1, and 5 hearts less 5 leave
    // 0.
    EXPECT_EQ(PoppyLv(), 1);
    EXPECT_EQ(Saved().heartCurrency, SuperBigFloat(0));
    EXPECT_EQ(Saved().staffCardInventory.GetData(kPoppy)->amount, SuperBigFloat(1));

    // The pop-up opens on the old level and turns to the new one within a second, so both texts
    // are read.
    EXPECT_EQ(player.TextOf("StaffPopupPanel/txtLv"), "1");
    player.Step(1s);
    EXPECT_EQ(player.TextOf("StaffPopupPanel/txtLv"), "2");
    EXPECT_EQ(player.TextOf("StaffPopupPanel/txtBonusInfoAfter"), "All tickets pay 10% more.");
    player.Tap("StaffPopupPanel/closeButton");

    player.Tap("StaffSpecificPanel/btnInfo");
    const auto ticks = std::ranges::count_if(player.FindAll<engine::UiRect>(),
                                             [](const auto* rect) { return rect->GetObject().name == "objTicked"; });
    // Ticks mark the levels already reached, here the first two of three.
    EXPECT_EQ(ticks, 2);
    player.Back();
    player.Back();
    // The one card left over now counts toward the 8 of the third level.
    EXPECT_EQ(player.TextOf("StaffPanel/cardSTF00/txtExp"), "1/8");
}

TEST(StaffLevel, IsRefusedWithTheReasonAndNothingSpent) {
    const struct {
        float cards, hearts;
        // With both short, as in the middle case, cards are named first; hearts are named when the
        // cards suffice.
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
        // Going to the shop must also close the staff windows beneath, leaving a single one open.
        EXPECT_THAT(player.Drive().Windows(), testing::ElementsAre("IAPPanel"));
    }
}

TEST(StaffLevel, EndsAtTheLastRow) {
    // Starts on the middle row, so one upgrade reaches the end with plenty of cards and hearts
    // left. What stops the next one is the level, not the price.
    Player player = WithPoppy(1, 500, 500);
    OpenPoppy(player);
    player.Tap("StaffSpecificPanel/btnUpgrade");
    player.Tap("StaffPopupPanel/closeButton");
    player.Step(1s);

    EXPECT_EQ(player.TextOf("StaffSpecificPanel/txtExp"), "MAX");
    player.Tap("StaffSpecificPanel/btnUpgradeNotEnough");
    // At the last level the button still takes the tap, but there is nothing to refuse and no
    // window opens.
    EXPECT_FALSE(player.IsOpen("StaffCannotUpgradePanel"));
    EXPECT_EQ(PoppyLv(), 2);
}

TEST(StaffRefusal, MakesNoOfferWhenTheCatalogueHasNone) {
    Player player = WithPoppy(0, 0, 0);
    int prompts = 0;
    StaffCannotUpgradePanel::onAdsPrompt.Add(&player.Find<StaffPanel>(), [&] { ++prompts; });
    // An id the catalogue does not know has to hide the offer and keep the prompt from being
    // raised.
    Tuning().uidIAPOfferInCannotBuyPanels = "withdrawn";
    OpenPoppy(player);
    player.Tap("StaffSpecificPanel/btnUpgradeNotEnough");
    EXPECT_FALSE(player.IsVisible("StaffCannotUpgradePanel/iapContent"));
    EXPECT_EQ(prompts, 0);

    player.Back();
    // The id is read when a refusal opens, so a change during play takes effect at the next one.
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
    // Closes everything so that the second tap opens the panel afresh, and the offer must not come
    // again.
    UI_Panel::HideAll();
    player.Tap("btnStaff");
    EXPECT_EQ(offers, 1);

    player.Tap("parentUndiscoveredStaff/cardSTF04");
    EXPECT_FALSE(player.IsOpen("StaffSpecificPanel"));
    Save().GiveStaffCard("STF04", 1);
    // The first card moves the member's entry from the undiscovered group to the active one, so
    // its path changes.
    player.Tap("parentActiveStaff/cardSTF04");
    EXPECT_TRUE(player.IsOpen("StaffSpecificPanel"));
    EXPECT_TRUE(player.Find<Staff>("Staff/STF04").GetObject().IsActive());
}

TEST(StaffDetails, AreReadOnlyFromAnOffer) {
    Player player = WithPoppy(1, 50, 500);
    IAPInfoPanel::onStaffInfoTap(kPoppy);
    player.Step(0.5s);
    EXPECT_EQ(player.TextOf("StaffSpecificPanel/txtLv"), "1");
    // Poppy is already at the second level with 50 cards, but an offer shows the first level with
    // no cards, whatever the player owns.
    EXPECT_EQ(player.TextOf("StaffSpecificPanel/txtExp"), "0/4");
    EXPECT_FALSE(player.IsVisible("StaffSpecificPanel/objButtonGroup"));
}

TEST(StaffSkill, ReadsTimesAsTimersAndLeavesNoPlaceholder) {
    Player player = Player::From("tutorial-done");
    // The parameters are seconds: 75 reads as 1m 15s and 1200 as 20m. The index 1 matches the
    // level passed to StaffSkillText below.
    Design().GetStaffData("STF13")->datas[1] = {2, 1, 1, "2", "75", "1200"};
    EXPECT_EQ(StaffSkillText(*Design().GetStaffData("STF13"), 1), "Tap for x2 speed for 1m 15s every 20m.");

    for (const engine::Language& language : engine::Terms::Languages()) {
        engine::Terms::SetLanguage(language.name);
        for (const auto& staff : Design().data.staffData) {
            // A brace in the finished text would mean that a translation has a slot nobody filled.
            EXPECT_THAT(StaffSkillText(*staff, 0), testing::Not(testing::HasSubstr("{"))) << staff->uniqueID;
        }
    }
}

TEST(StaffGift, WaitsWhenDeclinedAndPaysWhatItShowedOnce) {
    Player player = Player::From("tutorial-done");
    Save().GiveStaffCard("STF12", 1);
    const SuperBigFloat before = player.Gems();
    player.RevealAndTap("Staff/STF12");
    // Declining pays nothing and leaves the gift waiting, so the second tap below still finds it.
    player.Tap("StaffRewardCollectPanel/xCollectButton");
    EXPECT_EQ(player.Gems(), before);

    player.Tap("Staff/STF12");
    const std::string shown = player.TextOf("StaffRewardCollectPanel/gems/amount");
    player.Tap("StaffRewardCollectPanel/continueCollectButton");
    EXPECT_GT(player.Gems(), before);
    // Formats the gems actually paid the same way as the panel, so what was shown and what was
    // paid must agree.
    EXPECT_EQ(AmountText(player.Gems().Minus(before)), shown);
    EXPECT_FALSE(player.CanTap("Staff/STF12"));
}

// The coin booster is nobody's skill in the workbook, so one member is given each skill in turn.
TEST(StaffGift, CanBeHeartsOrABoosterOfEitherKind) {
    using enum StaffBuffType::Type;
    // The first parameter of 3 is an amount of hearts in one case and the coin multiplier in
    // another. The second, 90 seconds, shows as 1m 30s for the boosters.
    const struct {
        StaffBuffType::Type skill;
        const char* shown;
        std::function<bool()> isPaid;
    } cases[] = {
        {TapToGiveHeartCurrencyPeriodOfTime, "3", [] { return Saved().heartCurrency == SuperBigFloat(3); }},
        {TapToGiveCoinBoosterPeriodOfTime, "1m 30s", [] { return Save().GetActiveCoinBoosterMultiplier() == 3; }},
        {TapToGiveFireworksPeriodOfTime, "1m 30s", [] { return Saved().speedBoosterTimer > 85; }},
    };
    for (const auto& [skill, shown, isPaid] : cases) {
        // A fresh player each time, with no hearts and no coin booster, so whatever isPaid finds
        // came from this gift.
        Player player = WithPoppy(0, 0, 0);
        StaffData& giver = *Design().GetStaffData("STF13");
        giver.Buff_Type = skill;
        giver.datas[0].BuffParameter1 = "3";
        giver.datas[0].BuffParameter2 = "90";
        Save().GiveStaffCard(giver.uniqueID, 1);
        player.RevealAndTap("Staff/STF13");
        player.Step(0.5s);
        EXPECT_TRUE(player.Sees(shown));
        player.Tap("StaffRewardCollectPanel/continueCollectButton");
        EXPECT_TRUE(isPaid()) << shown;

        // Five seconds beyond the 90, so either booster must have run out. With none active the
        // multiplier is 0, not 1.
        player.Step(95s);
        EXPECT_EQ(Save().GetActiveCoinBoosterMultiplier(), 0);
        EXPECT_LE(Saved().speedBoosterTimer, 0);
    }
}

TEST(StaffLevel, OfAMentorIsRecordedAsEverybodysLimit) {
    Player player = WithPoppy(0, 500, 500);
    Design().GetStaffData(kPoppy)->Buff_Type = StaffBuffType::Type::AllStaffUpgradableToLv;
    // The upgrade goes from index 0 to 1, so the limit recorded in the save is taken from the row
    // just reached.
    Design().GetStaffData(kPoppy)->datas[1].BuffParameter1 = "7";
    OpenPoppy(player);
    player.Tap("StaffSpecificPanel/btnUpgrade");
    EXPECT_EQ(Saved().maxStaffLevel, 7);
}

}  // namespace
}  // namespace velmora

/*
 * Follows a loot box from its source (a quest, gems, a video, a bundle or a refused level-up)
 * through the card-by-card reveal to the summary. The cards and hearts are in the save before the
 * reveal starts, which only shows them. Tests pin the box's contents first, because the roll is
 * made when the box is gained. The source decides what the summary offers: another box for gems,
 * another video or nothing.
 */
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Image.h"
#include "progression/quests/QuestPanel.h"
#include "progression/staff/StaffPanel.h"
#include "rewards/lootbox/LootBoxContent.h"
#include "rewards/lootbox/LootBoxPanel.h"
#include "shop/panel/IAPPanel.h"
#include "shop/tiles/IAPContent.h"
#include "support/Amounts.h"
#include "support/Player.h"
#include "ui/hud/SmallNotification.h"

namespace velmora {
namespace {

// Covers the reveal and is hidden once the summary is reached, so its visibility tells whether
// cards are left.
constexpr const char* kTapArea = "LootBoxPanel/btnSkipCurrentLootBox";

float Hearts() {
    return AsFloat(Saved().heartCurrency);
}

// From now on the box holds that many common cards, one bonus card and that many hearts.
void Pin(std::string_view uid, float cards, float hearts) {
    *Design().GetLootBoxData(uid) = {.uid = std::string(uid),
                                     .BonusCardCount = 1,
                                     .BonusRareChance = 1,
                                     .NormalCommonMin = cards,
                                     .NormalCommonMax = cards,
                                     .HeartMin = hearts,
                                     .HeartMax = hearts};
}

// The figures that these tests work with, so that rebalancing the workbook does not disturb them.
void PinPrices() {
    // Two boxes at 80 out of 239 gems leave 79, one too few for a third.
    Design().data.iapData.GetIAPContentData("SP0603")->PurchaseCost = "80";
    Design().data.iapData.GetIAPContentData("SP0602")->Amount = 3;
    Design().data.iapData.GetIAPContentData("SP0602")->CooldownTimer = 4 * 3600;
    // Row 1 holds what the first level-up needs: five cards against it read 5/4 in the reveal.
    for (const auto& staff : Design().data.staffData) staff->datas[1].UpgradeComponent = 4;
}

// Hearts start at zero, so that Hearts() is later exactly what the boxes paid. The prices are set
// before the boot, so the panels are built with them.
Player WithGems(float gems) {
    const auto fillWallets = [gems](PlayerData& save) {
        save.isStaffPanelOpened = true;
        save.hardCurrency.Clone(gems);
        save.heartCurrency.Clone(0);
        save.unseenInventory.forceShowIAPInfoData.Add("SP9998");
    };
    return Player::From("tutorial-done", {.editSave = fillWallets, .beforeBoot = PinPrices});
}

void GoToChests(Player& player) {
    player.Tap("btnStaff");
    player.Tap("StaffPanel/btnIAPChest");
    player.Step(1s);
}

// As fast as a finger can: the taps go on into the summary's first moments.
void HammerThroughReveal(Player& player) {
    player.Tap(kTapArea);
    // The limit of 100 taps ends the loop if the reveal gets stuck.
    for (int taps = 0; taps < 100 && player.IsVisible(kTapArea); ++taps) {
        player.Tap(kTapArea);
        player.StepFrames(2);
    }
    // The summary must not take taps at once, or a finger still hammering would buy another box.
    EXPECT_FALSE(player.CanTap("LootBoxPanel/btnBuyAgain"));
    player.Step(1s);
}

TEST(LootBox, IsPaidAtOnceAndRevealedTapByTap) {
    Player player = WithGems(0);
    // Five common cards, the bonus card that Pin adds and three hearts: six cards in all.
    Pin("LB01", 5, 3);
    QuestPanel::onLootBoxGained("LB01");
    player.Tap("uiPanel_IAP_Success/btnCollect");
    player.Step(1s);
    EXPECT_EQ(CardsHeld(), 6);
    EXPECT_EQ(Hearts(), 3);

    // Going back must not close the reveal: the tap area still answers afterwards.
    player.Back();
    player.Back();
    player.Tap(kTapArea);
    player.Tap(kTapArea);
    ASSERT_TRUE(player.StepUntil([&] { return player.IsVisible("lootBoxContent"); }, 2s));
    EXPECT_EQ(player.TextOf("txtTotalCardsInLootBox"), "2") << "a double tap on the shut box skips no card";
    EXPECT_EQ(player.TextOf("lootBoxContent/txtExp"), "0/4");
    // Leaves the counter time to run from 0/4 up to 5/4; without a tap the same card stays on
    // show.
    player.Step(10s);
    EXPECT_EQ(player.TextOf("lootBoxContent/txtExp"), "5/4");
    EXPECT_TRUE(player.IsVisible("lootBoxContent/objNewStaff"));
    EXPECT_TRUE(player.IsVisible("lootBoxContent/levelUp"));

    player.Tap(kTapArea);
    player.Step(1s);
    // The figure counts piles still to come and not single cards: the five common ones were one
    // pile, the bonus is the other.
    EXPECT_EQ(player.TextOf("txtTotalCardsInLootBox"), "1");
    EXPECT_TRUE(player.IsVisible("lootBoxContent/objBonusStaff"));
    player.Tap(kTapArea);
    player.Step(1s);
    EXPECT_EQ(player.TextOf("objHeartReward/amountText"), "3");
    player.Tap(kTapArea);
    player.Tap("LootBoxPanel/btnCollect");
    EXPECT_FALSE(player.IsOpen("LootBoxPanel"));

    // Loading the save again must neither pay the box a second time nor lose it.
    player.Restart();
    player.Step(2s);
    EXPECT_EQ(CardsHeld(), 6);
    EXPECT_EQ(Hearts(), 3);
}

TEST(LootBox, BoughtAgainFliesTheHeartsOfTheWholeRun) {
    Player player = WithGems(239);
    // Gathers the hearts of each flight in order, so the list shows both how many flights there
    // were and their amounts.
    std::vector<SuperBigFloat> flown;
    LootBoxPanel::onRewardSendPosition.Add(
        &player.Find<LootBoxPanel>(), [&](auto, const SuperBigFloat& hearts, auto...) { flown.push_back(hearts); });
    Pin("LB01", 2, 4);
    GoToChests(player);
    player.Tap("IAPPanel/SP0603/btnInfo");
    EXPECT_TRUE(player.Sees("4 - 4"));
    EXPECT_FALSE(player.IsVisible("LootBoxInfoPanel/epic"));
    player.Tap("LootBoxInfoPanel/btnBuy");
    player.Tap("uiPanel_IAP_Success/btnCollect");
    HammerThroughReveal(player);

    // A different number from the first box's 4, so that the sum of 9 proves that both were
    // counted; one box counted twice would give 8 or 10.
    Pin("LB01", 2, 5);
    player.Tap("LootBoxPanel/btnBuyAgain");
    player.Tap("uiPanel_IAP_Success/btnCollect");
    HammerThroughReveal(player);
    EXPECT_TRUE(player.IsVisible("objBuyAgainNotEnough")) << "one gem short of a third";
    player.Tap("LootBoxPanel/btnCollect");

    EXPECT_EQ(player.Gems(), SuperBigFloat(79));
    EXPECT_EQ(CardsHeld(), 6);
    EXPECT_EQ(Hearts(), 9);
    // One flight on collecting, with the total, and none when the first box was left for the
    // second.
    EXPECT_THAT(flown, testing::ElementsAre(SuperBigFloat(9)));
}

TEST(LootBox, ForAVideoComesThreeTimesAndThenCoolsDown) {
    Player player = WithGems(0);
    Pin("LB00", 1, 1);
    // The badge on the staff button stands for a video box that is ready to be opened.
    const auto isBadgeOn = [&] { return player.Find<StaffPanel>().smallNotification->objToSetActive->IsActiveSelf(); };
    EXPECT_TRUE(isBadgeOn());
    GoToChests(player);
    player.Tap("IAPPanel/SP0602/buy");
    // The names are what is left after each video. At 0 the button for another is gone, so the
    // loop must end before tapping it.
    for (const std::string left : {"2", "1", "0"}) {
        player.Step(31s);
        player.Tap("Fake_Ad_Panel/btnClose");
        HammerThroughReveal(player);
        if (left == "0") break;
        EXPECT_EQ(player.TextOf("btnWatchAdsAgain/opensLeft"), left);
        player.Tap("btnWatchAdsAgain");
    }
    EXPECT_EQ(Hearts(), 3);
    EXPECT_FALSE(isBadgeOn());
    EXPECT_FALSE(player.IsVisible("btnWatchAdsAgain"));
    // The four hours set in PinPrices, less the moments since the last video.
    EXPECT_THAT(player.TextOf("LootBoxPanel/txtWatchAdsCooldown"), testing::StartsWith("3h 59m"));

    // Cuts the wait to one second instead of playing through four hours.
    Saved().iapCooldownInventory.GetData("SP0602")->timer = 1;
    player.Step(3s);
    EXPECT_EQ(player.TextOf("btnWatchAdsAgain/opensLeft"), "3");
    EXPECT_TRUE(isBadgeOn());
}

TEST(LootBox, FromABundleKeepsATopLevelCardFullAndOffersNoOther) {
    Player player = WithGems(500);
    Pin("LB01", 5, 0);
    for (const auto& staff : Design().data.staffData) {
        // The last row's index is the top level: ten rows make it 9.
        Saved().staffInventory.Add(staff->uniqueID, static_cast<int>(staff->datas.size()) - 1);
    }
    IAPPanel::onLootBoxBought(*Design().data.iapData.GetIAPContentData("SP0603"), "80", true);
    player.Tap(kTapArea);
    player.Step(3s);
    EXPECT_EQ(player.TextOf("lootBoxContent/txtExp"), "MAX");
    EXPECT_EQ(player.Find<LootBoxContent>("lootBoxContent").imgExpFill->fillAmount, 1);
    EXPECT_FALSE(player.IsVisible("lootBoxContent/levelUp"));

    HammerThroughReveal(player);
    EXPECT_FALSE(player.IsVisible("objHeartRewardFinalize"));
    // 500 gems would pay for six boxes at 80, so it is the bundle and not the wallet that rules
    // out another.
    EXPECT_FALSE(player.CanTap("LootBoxPanel/btnBuyAgain"));
    player.Tap("LootBoxPanel/btnCollect");
}

TEST(LootBox, FromAQuestUsesUpNoVideoButOneFromItsInformationWindowDoes) {
    Player player = WithGems(0);
    // Videos count as watched at once, so there is no ad window to close here.
    Tuning().isAlwaysSkipWatchAds = true;
    const IAPContentData& chest = *Design().data.iapData.GetIAPContentData("SP0602");
    QuestPanel::onLootBoxGained(chest.ChestReward);
    HammerThroughReveal(player);
    // The quest gave the same box as the video offer does, yet all the openings are still there.
    EXPECT_EQ(player.TextOf("btnWatchAdsAgain/opensLeft"), std::to_string(chest.Amount));
    player.Tap("LootBoxPanel/btnCollect");

    IAPContent::onLootBoxInfoTap(chest, "");
    player.Tap("LootBoxInfoPanel/btnWatchAds");
    HammerThroughReveal(player);
    EXPECT_EQ(player.TextOf("btnWatchAdsAgain/opensLeft"), std::to_string(chest.Amount - 1));
}

TEST(LootBox, OfferedByARefusedLevelUpCountsAtOnce) {
    Player player = WithGems(0);
    Tuning().isAlwaysSkipWatchAds = true;
    Tuning().uidIAPOfferInCannotBuyPanels = "SP0602";
    const auto poppy = Design().GetStaffData("STF00");
    // Enough cards but no hearts, so hearts are all that the refused level-up lacks. The box is
    // then pinned to hold exactly its price.
    Save().GiveStaffCard(poppy->uniqueID, AsFloat(poppy->GetNextLvData(0)->UpgradeComponent));
    Pin("LB00", 1, AsFloat(poppy->GetNextLvData(0)->UpgradeCostHeart));
    player.Tap("btnStaff");
    player.Tap("StaffPanel/cardSTF00");
    player.Tap("StaffSpecificPanel/btnUpgradeNotEnough");
    player.Tap("StaffCannotUpgradePanel/buy");
    HammerThroughReveal(player);
    player.Tap("LootBoxPanel/btnCollect");

    // The staff window was open all along and has to notice the new hearts without being opened
    // again.
    player.Tap("StaffSpecificPanel/btnUpgrade");
    EXPECT_EQ(Saved().staffInventory.GetData("STF00")->lv, 1);
}

}  // namespace
}  // namespace velmora

/*
 * Plays the upgrade panel with taps, holds and drags, then checks the save, the wallet and the
 * text on the cards. A test picks a starting wallet, opens the panel and buys; levels are read
 * from the save, prices from the ride behind a card. Amounts written as a pair are a number and a
 * power of a thousand, so {20, 2} is 20 million coins. Tests that change design rows or a ride do
 * so once the player exists and before the panel opens.
 */
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "progression/upgrades/UpgradeButton.h"
#include "progression/upgrades/UpgradePanel.h"
#include "support/Amounts.h"
#include "support/Player.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

constexpr std::string_view kPlaneButton = "cardST00/upgradeButton";

// Asks the save and not the card, so a check does not depend on what the panel has redrawn. A ride
// that is not built yet has an entry too, at level 0.
int LevelOf(std::string_view uid) {
    return Saved().inventorySaveStructures.GetStructureSaveData(uid)->lv;
}

// Just past the tutorial with no manager and no guests set on the rides as the park opens, so that nothing is earned
// while the test counts coins.
Player OwnerOf(SuperBigFloat coins) {
    return Player::From("tutorial-done", {.editSave = [=](PlayerData& save) {
                            save.softCurrency.Clone(coins);
                            save.upgrade_Manager_Inventory.datas.clear();
                            save.prewarmVisitor = false;
                        }});
}

// A first build closes the panel, so a test that goes on buying after one has to call this again.
void OpenUpgrades(Player& player) {
    player.Tap("btnUpgrade");
    player.Step(0.5s);
}

// Gives the price of the level that comes next at the moment of the call. Read it before the tap
// to know what a purchase costs; afterwards it is already the price of the level above.
float PriceOf(Player& player, const std::string& uid) {
    return AsFloat(player.Find<UpgradeButton>("card" + uid).structures->m_NextLevelUpgradeCost());
}

float CoinsOf(const Player& player) {
    return AsFloat(player.Coins());
}

TEST(Upgrades, ATapBuysOneLevelAndAnEmptyWalletIsToldSo) {
    Player player = OwnerOf(0);
    OpenUpgrades(player);
    player.Tap("cardST00/upgradeButtonNotReady");
    EXPECT_EQ(LevelOf("ST00"), 1);
    player.Tap("NotEnoughCostPopUpPanel/okButton");

    // The price of level 2 and 7 coins over, so that a charge of anything but that price shows in
    // what is left.
    Save().GiveMeSoftCurrency(PriceOf(player, "ST00") + 7);
    player.Tap(kPlaneButton);

    EXPECT_EQ(LevelOf("ST00"), 2);
    EXPECT_NEAR(CoinsOf(player), 7, 0.01);
    EXPECT_EQ(player.TextOf("cardST00/levelTextShort"), "Lv. 2");
}

TEST(Upgrades, HoldingBuysUntilTheCoinsOrTheLevelsRunOut) {
    Player player = OwnerOf(2000);
    OpenUpgrades(player);
    player.Hold(kPlaneButton, 3s);
    EXPECT_GT(LevelOf("ST00"), 5);
    // Fewer coins than the next price shows that the money ended the buying and not the three
    // seconds. A hold that runs dry stops quietly, without the popup that a tap on an empty wallet
    // brings.
    EXPECT_LT(CoinsOf(player), PriceOf(player, "ST00"));
    EXPECT_FALSE(player.IsOpen("NotEnoughCostPopUpPanel"));

    // 1 * 1000^10 coins, so that the last level is what stops the second hold.
    Save().GiveMeSoftCurrency({1, 10});
    player.Hold(kPlaneButton, 10s);
    EXPECT_EQ(LevelOf("ST00"), Design().GetStructuresData("ST00")->GetLastLevel().thisLevel);
    EXPECT_TRUE(player.IsVisible("cardST00/maxUpgradeDisplay"));
    EXPECT_FALSE(player.IsVisible(kPlaneButton));
}

TEST(Upgrades, ScrollingFromTheButtonBuysNothing) {
    Player player = OwnerOf(2000);
    OpenUpgrades(player);
    const auto buttons = player.Drive().Buttons();
    // Takes the first ride whose level can be bought, whichever it is; matching the end of the
    // path leaves out upgradeButtonNotReady. The list needs a name of its own, since the iterator
    // points into it.
    const auto button = std::ranges::find_if(buttons, [](const auto& b) { return b.path.ends_with("/upgradeButton"); });
    ASSERT_NE(button, buttons.end());
    // The rect holds x, y, width and height, in z and w: x = 100 and z = 40 give a middle of 120.
    const engine::Vec2 middle(button->rect.x + button->rect.z / 2, button->rect.y + button->rect.w / 2);

    player.Drag(middle, middle - engine::Vec2(0, 200));

    EXPECT_EQ(CoinsOf(player), 2000);
}

TEST(Upgrades, MilestonesPayTheirBonus) {
    // Returns a copy of the lowest level that carries this kind of reward. The result of the
    // search is dereferenced at once, so the plane must have such a level.
    const auto firstMilestone = [](StructuresRewardType::Type type) {
        const auto& levels = Design().GetStructuresData("ST00")->levels;
        return *std::ranges::find(levels, type, &StructureLevelData::TargetRewardType);
    };
    Player player = OwnerOf({1, 3});
    const auto plane = Design().GetStructuresData("ST00");
    // Buys level by level and ends only when the level is reached, so the wallet has to last: the
    // test starts with 1 * 1000^3 coins. It does nothing if the level is already there.
    const auto tapUpTo = [&](int level) {
        while (LevelOf("ST00") < level) player.Tap(kPlaneButton);
    };
    OpenUpgrades(player);

    const auto ticket = firstMilestone(StructuresRewardType::Type::TicketPrice);
    // Stops one level short, at 9 for a milestone at 10, to show that the notification does not
    // come early.
    tapUpTo(ticket.thisLevel - 1);
    EXPECT_FALSE(player.IsVisible("UpgradeBonusNotification/root"));
    tapUpTo(ticket.thisLevel);
    player.Step(0.5s);
    EXPECT_TRUE(player.Sees(fmt::format("Plane Ride tickets pay x{}!", ticket.TargetRewardAmount)));
    // The row's ticketPrice is the price before the bonus: 50 with a reward of 2 has to give 100
    // at the current level.
    EXPECT_EQ(plane->LevelRewardTicketPrice(StructuresData::CURRENT_LV),
              ticket.ticketPrice.Multiply(ticket.TargetRewardAmount));
    player.Step(4s);
    EXPECT_FALSE(player.IsVisible("UpgradeBonusNotification/root"));

    const auto gems = firstMilestone(StructuresRewardType::Type::HardCurrency);
    tapUpTo(gems.thisLevel);
    // Exact equality holds because the starting save has no gems and this is the first milestone
    // that pays them.
    EXPECT_EQ(player.Gems(), gems.TargetRewardAmount);
}

TEST(Upgrades, ARideIsBuiltOnlyAfterTheOneThatItNeeds) {
    Player player = OwnerOf({20, 2});
    OpenUpgrades(player);
    player.Reveal("cardST03");
    EXPECT_TRUE(player.Sees("Needs Ferris Wheel"));
    // The coins would cover this ride, so the refusal comes from the missing Ferris wheel alone.
    player.Tap("cardST03/upgradeButtonNotReady");
    EXPECT_EQ(LevelOf("ST03"), 0);
    EXPECT_EQ(player.Coins(), SuperBigFloat(20, 2));

    const float price = PriceOf(player, "ST02");
    player.Reveal("cardST02");
    player.Tap("cardST02/upgradeButton");
    EXPECT_EQ(LevelOf("ST02"), 1);
    // At 20 million neighbouring floats are 2 apart, hence a tolerance of 10 coins.
    EXPECT_NEAR(CoinsOf(player), 20e6 - price, 10);
    EXPECT_FALSE(player.IsOpen("UpgradePanel"));

    OpenUpgrades(player);
    // Naming the parent in the path also checks that the card now stands among the built rides.
    EXPECT_EQ(player.TextOf("parentCurrentAttractions/cardST02/levelTextShort"), "Lv. 1");
    player.Reveal("cardST03");
    player.Tap("cardST03/upgradeButton");
    EXPECT_EQ(LevelOf("ST03"), 1);
}

TEST(Upgrades, AFirstBuildPricedInGemsGoesByTheGems) {
    Player player = OwnerOf({1, 3});
    // Has to come before the panel opens. The coins alone would pay for this ride, so the button
    // that is missing below can only be waiting for gems.
    for (auto& level : Design().GetStructuresData("ST02")->levels) level.upgradeCostHardCurrency = 40;
    OpenUpgrades(player);
    player.Reveal("cardST02");
    EXPECT_FALSE(player.IsVisible("cardST02/upgradeButton"));

    Save().GiveMeHardCurrency(45);
    player.Tap("cardST02/upgradeButton");

    EXPECT_EQ(LevelOf("ST02"), 1);
    // 45 given less the price of 40; the coins stay as they were.
    EXPECT_EQ(player.Gems(), 5);
    EXPECT_EQ(player.Coins(), SuperBigFloat(1, 3));
}

TEST(Upgrades, AFreeFirstBuildCostsNothing) {
    Player player = OwnerOf(0);
    player.Find<Structures>("ST02").isUnlockedAtStart = true;
    OpenUpgrades(player);
    player.Reveal("cardST02");
    player.Tap("cardST02/upgradeButton");

    EXPECT_EQ(LevelOf("ST02"), 1);
    EXPECT_EQ(player.Coins(), 0);
    // The ride in the park has to follow the purchase too: it takes taps and its sign is gone.
    player.Reveal("ST02/tapArea");
    EXPECT_TRUE(player.CanTap("ST02/tapArea"));
    EXPECT_FALSE(player.IsVisible("ST02/PurchaseMe"));
}

TEST(Upgrades, CardsLeadToTheManagerAndToTheShopsOffer) {
    Player player = OwnerOf({1, 1});
    OpenUpgrades(player);
    player.Tap("cardST00/btnUpgradeManager");
    // OwnerOf cleared the managers, so the card still has one to hire.
    player.Tap("Structure_Manager/btnEnough");
    EXPECT_TRUE(player.IsVisible("cardST00/objHired"));

    player.Reveal("cardST14");
    player.Tap("cardST14/btnRepair");
    EXPECT_TRUE(player.IsOpen("IAPInfoPanel"));
}

TEST(Investments, ComeTierByTierForWhatIsBuiltAndLast) {
    Player player = OwnerOf(0);
    const auto& rows = Design().data.investmentData.data;
    const auto first = FindRow(rows, &StructureInvestmentData::Data::Id, "IV04");
    const float factor = first->EffectAmount;
    // Makes IV04 the one investment that 1000 coins can buy, which is why the notification further
    // down reads 1. The rows are compared as pointers.
    for (const auto& row : rows) row->Cost = row == first ? 1000 : 2000;
    // Taken before the investment, as the base for the last check; no level is bought in between
    // that could move it.
    const float ticket = AsFloat(Design().GetStructuresData("ST00")->TicketPrice());
    OpenUpgrades(player);
    player.Tap("investmentsTab");
    EXPECT_ANY_THROW(player.Reveal("IV05")) << "the Ferris wheel is not built";
    EXPECT_ANY_THROW(player.Reveal("IV07")) << "the second tier waits for the first";

    player.Reveal("IV04");
    player.Tap("IV04/purcahseButton");
    EXPECT_FALSE(Saved().inventorySaveStructures.HasInvestment("IV04"));
    // The count takes in what the wallet can pay for, so it is 0 although IV04 is on show.
    EXPECT_EQ(player.Find<UpgradePanel>().GetAvailableInvestmentCount(), 0);

    Save().GiveMeSoftCurrency(first->Cost);
    player.StepFrames();
    EXPECT_EQ(player.TextOf("investNotification"), "1");
    player.Tap("IV04/purcahseButton");
    player.Step(0.5s);
    EXPECT_EQ(player.Coins(), 0);
    EXPECT_EQ(player.TextOf("UpgradeBonusNotification/description"), fmt::format("Every attraction earns x{}", factor));
    EXPECT_NO_THROW(player.Reveal("IV07"));

    // The factor must come back from the save: a ticket of 50 with a factor of 2 has to cost 100
    // after the restart.
    player.Restart();
    EXPECT_FLOAT_EQ(AsFloat(Design().GetStructuresData("ST00")->TicketPrice()), factor * ticket);
}

}  // namespace
}  // namespace velmora

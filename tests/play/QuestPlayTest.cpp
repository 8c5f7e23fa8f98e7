/*
 * Plays every quest of the design to its end and checks that it can be finished and pays what it
 * promises. For each quest in turn Finish repeats the fitting action until the saved progress
 * reaches the target, then ClaimAndCheckPay claims it and compares the wallets before and after.
 * One player and one save serve all the quests, so whatever a helper leaves open or changed is
 * there for the next; this is why the helpers close their windows.
 */
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "guests/emoji/Emoji.h"
#include "progression/quests/QuestPanel.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "shop/catalogue/Products.h"
#include "support/Amounts.h"
#include "support/Player.h"
#include "world/World.h"

namespace velmora {
namespace {

using enum QuestPanel::QuestType;

// Does what a quest asks for as a player would: by taps, or by leaving the managers to it.
class QuestPlay : public testing::Test {
protected:
    bool IsComplete(const QuestData& quest) const {
        return Saved().questInventory.currentQuest.progress >= QuestPanel::TargetOf(quest);
    }

    void Finish(const QuestData& quest) {
        // The limit is 1200 s on the engine's clock, and each pass moves that clock on by at least
        // the half second below, so an impossible quest ends the loop. The caller then finds it
        // incomplete.
        const double giveUpAt = engine::Time::Now() + std::chrono::seconds(20min).count();
        while (!IsComplete(quest) && engine::Time::Now() < giveUpAt) {
            switch (quest.data.Type) {
                case structure_Upgrade_General: BuyUpgrades(quest); break;
                case emoji_Click: TapABubble(); break;
                case chest_Open: CollectAChest(); break;
                // Other types need no taps; the step below gives the managers time to do the work.
                default: break;
            }
            player.Step(0.5s);
        }
    }

    void BuyUpgrades(const QuestData& quest) {
        player.Tap("btnUpgrade");
        player.Step(0.5s);
        for (const std::string card : {"cardPR00", "cardST00", "cardST01", "cardST02"}) {
            // Looked at before each card, since one purchase may be enough. A call buys at most
            // one upgrade per card, and Finish calls again if more are needed.
            if (IsComplete(quest)) break;
            player.Reveal(card);
            if (player.CanTap(card + "/upgradeButton")) player.Tap(card + "/upgradeButton");
        }
        player.Tap("UpgradePanel/closeButton");
    }

    // Moods only: they open no window.
    void TapABubble() {
        for (Emoji* bubble : player.FindAll<Emoji>()) {
            engine::Object& object = bubble->GetObject();
            if (!bubble->normalEmoji->IsActive()) continue;
            // Taps find their target by name, so the bubble borrows a name of its own for the tap.
            // It must get the old one back, or the next bubble tried would share the borrowed name
            // with it.
            const std::string name = std::exchange(object.name, "wantedBubble");
            const bool isInReach = player.CanTap("wantedBubble");
            if (isInReach) player.Tap("wantedBubble");
            object.name = name;
            // One bubble a call, so that Finish can check the progress between taps.
            if (isInReach) return;
        }
    }

    void CollectAChest() {
        const auto afloat = player.FindAll<Floating_Chest_Box>();
        // With no chest afloat there is nothing to do yet; Finish steps on and tries again.
        if (afloat.empty()) return;
        const std::string name = std::exchange(afloat.front()->GetObject().name, "wantedChest");
        player.RevealAndTap("wantedChest");
        afloat.front()->GetObject().name = name;
        player.Tap("WatchVideoPanel/watchButton");
        player.Step(1s);
        player.Tap("FloatingChestBoxPanel_Boost/continueButton");
    }

    void OpenTheLootBox() {
        constexpr int kMostTaps = 30;
        player.Step(1s);
        // A box that the shop sells for gems comes with its thank-you.
        if (player.CanTap("IAPFlowPanel/btnCollect")) player.Tap("IAPFlowPanel/btnCollect");
        // Skips ahead once a second until the collect button shows, for 30 rounds at most, so a
        // box that never gets there fails at the tap below instead of hanging.
        for (int taps = 0; taps < kMostTaps && !player.IsVisible("LootBoxPanel/btnCollect"); ++taps) {
            if (player.CanTap("btnSkipCurrentLootBox")) player.Tap("btnSkipCurrentLootBox");
            player.Step(1s);
        }
        player.Tap("LootBoxPanel/btnCollect");
        player.Step(1s);
        if (player.IsOpen("IAPInfoPanel")) player.Tap("IAPInfoPanel/btnClose");
    }

    void ClaimAndCheckPay(const QuestData& quest) {
        // The wallets are read before the claim, as the pay is checked by the difference.
        const SuperBigFloat coins = player.Coins();
        const SuperBigFloat gems = player.Gems();
        const SuperBigFloat hearts = Saved().heartCurrency;
        const auto quantity = static_cast<float>(quest.data.Reward_Qty);

        player.Tap("btnQuest");
        player.Step(0.5s);
        EXPECT_THAT(player.TextOf("QuestPanel/questDescription"), testing::Not(testing::HasSubstr("{[")));
        const SuperBigFloat coinReward = player.Find<World>().GetIdleEarning(true).Multiply(quantity);
        player.Tap("QuestPanel/claim");

        // Coins are checked as a ratio to the reward, 1.2 give or take 0.21: at 0.99 the reward
        // alone has come in, and up to 1.41 leaves room for tickets. Gems must match exactly, and
        // a loot box must leave more hearts than before.
        if (quest.data.Reward == RewardData::RewardType::Coin) {
            // Tickets keep coming in meanwhile.
            EXPECT_NEAR(AsFloat(player.Coins().Minus(coins).Divide(coinReward)), 1.2, 0.21);
        } else if (quest.data.Reward == RewardData::RewardType::Gem) {
            EXPECT_EQ(player.Gems(), gems.Plus(quantity));
        } else {
            OpenTheLootBox();
            EXPECT_GT(Saved().heartCurrency, hearts);
        }
        // Claiming has to bring up another quest, or the player would be stuck on this one.
        EXPECT_NE(Saved().questInventory.currentQuest.uid, quest.uniqueID);
        if (player.IsOpen("QuestPanel")) player.Tap("QuestPanel/closeButton");
    }

    // A grown park whose player has claimed no quest yet, so that the tutorial's quests come first, in their order.
    Player player = Player::From("mid-game", {.editSave = [](PlayerData& save) { save.questInventory = {}; }});
};

// Quests cannot be skipped, so a single impossible one would end them for good.
TEST_F(QuestPlay, EveryQuestOfTheDesignCanBeFinishedAndIsPaid) {
    Saved().unseenInventory.forceShowIAPInfoData.Add(products::kTimedNoAds);
    Tuning().isAlwaysSkipWatchAds = true;
    player.Reveal("ST00/tapArea");
    for (const auto& quest : Design().data.questData) {
        SCOPED_TRACE(quest->uniqueID);
        // Tutorial quests must follow one another by themselves as each is claimed. The others are
        // put into the save by hand, so the panel has to be refreshed to take notice.
        if (quest->IsTutorial()) {
            ASSERT_EQ(Saved().questInventory.currentQuest.uid, quest->uniqueID);
        } else {
            Saved().questInventory.NewQuest(*quest);
            player.Find<QuestPanel>().Refresh();
        }
        Finish(*quest);
        // Claiming needs a finished quest, so the test stops here if Finish gave up.
        ASSERT_TRUE(IsComplete(*quest));
        EXPECT_TRUE(player.IsVisible("QuestCompletePanel/showObj"));
        ClaimAndCheckPay(*quest);
        // Brings the view back to where the first quest began, as revealing a chest may have moved
        // it.
        player.Reveal("ST00/tapArea");
    }

    // These totals cover the whole run, so they also show that boxes and bubbles were really
    // opened and tapped.
    const AchievementsInventory& achievements = Saved().achievementsInventory;
    EXPECT_EQ(achievements.openLootBoxTimes, 3);
    EXPECT_GE(achievements.tapNormalEmojisTimes, 50);
}

}  // namespace
}  // namespace velmora

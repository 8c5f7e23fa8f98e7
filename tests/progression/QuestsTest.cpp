/*
 * Drives the quest system from picking a quest through counting progress to claiming the reward.
 * Most tests replace the design's quest table before boot with a few rows of their own, so the
 * expected order and numbers depend on nothing else. Current reads the one active quest from the
 * save; QuestPanel moves on to the next when a reward is claimed or NewQuest is called. The last
 * test is apart from this and checks that old task rows keep their JSON form.
 */
#include "app/drive/TutorialPlay.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/storage/Record.h"
#include "platform/text/Terms.h"
#include "progression/quests/QuestPanel.h"
#include "progression/quests/TaskData.h"
#include "progression/quests/TaskMaxLevelData.h"
#include "support/SmallPark.h"

namespace velmora {
namespace {

using enum QuestPanel::QuestType;
using Reward = RewardData::RewardType;

QuestData Quest(std::string uid, int difficulty, QuestPanel::QuestType type, std::string target = "5",
                std::string structure = {}) {
    // The first letter of the uid picks the group: M1 becomes a Tutorial row, D1 a Dynamic one.
    // The reward is 30 coins for all of them.
    return {{},
            uid,
            {uid.starts_with('M') ? "Tutorial" : "Dynamic", difficulty, type, target, structure, Reward::Coin, 30}};
}

// A still park whose quest table holds just these rows.
Player PlayerWith(std::vector<QuestData> quests, std::function<void(PlayerData&)> edit = {}) {
    // The rows are captured by value because the hook runs later, inside PlayerOf, and each is
    // copied into a shared object of its own.
    return PlayerOf({.edit = std::move(edit), .beforeBoot = [quests] {
                         Design().data.questSequence.difficultSeq = {1, 2};
                         Design().data.questData.clear();
                         for (const QuestData& quest : quests) {
                             Design().data.questData.push_back(std::make_shared<QuestData>(quest));
                         }
                     }});
}

QuestInventory::Data& Current() {
    return Saved().questInventory.currentQuest;
}

// Notes the uid before moving on, so the list starts with the quest that was current at the call,
// and the one after the last noted is left active.
std::vector<std::string> NextQuests(Player& player, int count) {
    std::vector<std::string> uids;
    for (int i = 0; i < count; ++i) {
        uids.push_back(Current().uid);
        player.Find<QuestPanel>().NewQuest();
    }
    return uids;
}

TEST(Quests, BeginDuringTheTutorial) {
    Player player = Player::New();
    EXPECT_FALSE(player.IsVisible("btnQuest"));
    EXPECT_EQ(Current().uid, "");
    FinishTutorial(player.Drive());
    EXPECT_EQ(Current().uid, Design().data.questData.front()->uniqueID);
    player.Back();
    EXPECT_TRUE(player.IsVisible("smallNotificationQuest"));
}

TEST(Quests, ComeInTableOrderUntilATypeWouldRepeatAndThenByDifficulty) {
    {
        Player player = PlayerWith({Quest("M1", 0, chest_Open), Quest("M2", 0, chest_Open), Quest("D1", 1, emoji_Click),
                                    Quest("D2", 1, coin_Collect), Quest("D3", 2, structure_Full)});
        // M1 and M2 follow each other although they share a type. After them D1 and D2 take turns,
        // and D3, the row of difficulty 2, does not come up in these six.
        EXPECT_THAT(NextQuests(player, 6), testing::ElementsAre("M1", "M2", "D1", "D2", "D1", "D2"));
    }
    // The saved position of 99 lies far beyond the four rows. The difficulties then run 0, 1, 0,
    // 2, 0, 1, and D2, with the same type and difficulty as D1, is passed over.
    Player player = PlayerWith({Quest("D1", 0, emoji_Click), Quest("D2", 0, emoji_Click), Quest("D3", 1, chest_Open),
                                Quest("D4", 2, structure_Full)},
                               [](PlayerData& save) { save.questInventory.lastSequenceQuest = 99; });
    EXPECT_THAT(NextQuests(player, 6), testing::ElementsAre("D1", "D3", "D1", "D4", "D1", "D3"));
}

TEST(Quests, ACoinQuestCountsEarningsUpToItsTargetButNotSpendingOrQuestRewards) {
    Player player = PlayerWith({Quest("M1", 0, coin_Collect, "1500"), Quest("M2", 0, coin_Collect, "1000000")});
    // Earning 700 and spending 200 must leave the progress at 700, not 500: the quest counts
    // income, not the purse.
    Save().GiveMeSoftCurrency(700);
    Saved().softCurrency.Spend(200);
    player.Tap("btnQuest");
    EXPECT_EQ(player.TextOf("QuestPanel/progressText"), "700/1.5K");
    EXPECT_FALSE(player.IsVisible("QuestPanel/claim"));
    player.Tap("QuestPanel/goButton");
    EXPECT_FALSE(player.IsVisible("smallNotificationQuest"));

    Save().GiveMeSoftCurrency(5000);
    player.Step(1s);
    // 700 and 5000 would make 5700, but progress stops at the target.
    EXPECT_EQ(Current().progress, SuperBigFloat(1500));
    EXPECT_EQ(player.TextOf("QuestCompletePanel/progressText"), "Earn 1.5K coins");
    EXPECT_TRUE(player.IsVisible("smallNotificationQuest"));
    player.Step(3s);
    EXPECT_FALSE(player.IsVisible("QuestCompletePanel/showObj"));

    const SuperBigFloat before = player.Coins();
    player.Tap("btnQuest");
    EXPECT_EQ(player.TextOf("QuestPanel/progressText"), "1.5K/1.5K");
    // M2 counts coins as well, so its progress of 0 below shows that M1's reward went into the
    // purse without being counted.
    player.Tap("QuestPanel/claim");
    EXPECT_GT(player.Coins(), before);
    EXPECT_EQ(Current().uid, "M2");
    EXPECT_EQ(Current().progress, SuperBigFloat(0));
    EXPECT_TRUE(player.IsOpen("QuestPanel"));
    EXPECT_FALSE(player.IsVisible("smallNotificationQuest"));
}

TEST(Quests, OneThatNamesAStructureCountsOnlyThereAndSurvivesARestart) {
    Player player = PlayerWith({Quest("M1", 0, structure_Tap_Structure, "5", "PR00")});
    // Both places are tapped, but the quest names PR00, so just the second tap counts and the
    // progress is 1 of 5.
    for (const char* path : {"ST00/tapArea", "PR00/tapArea"}) {
        player.RevealAndTap(path);
    }
    player.Restart();
    EXPECT_EQ(Current().progress, SuperBigFloat(1));

    EXPECT_THAT(player.TextOf("QuestPanel/questDescription"), testing::StartsWith("Call 5 boats to the "));
    engine::Terms::SetLanguage("Spanish");
    EXPECT_THAT(player.TextOf("QuestPanel/questDescription"), testing::StartsWith("Llama a 5 barcos"));

    // The cheat fills the current quest up to its target of 5.
    DebugPanel::onCheatQuest();
    EXPECT_EQ(Current().progress, SuperBigFloat(5));
}

TEST(Quests, ASavedOneThatTheDesignHasDroppedIsReplaced) {
    // D9 is in the save but not in the table, so the boot has to fall back on a row that exists.
    Player player = PlayerWith({Quest("M1", 0, chest_Open)},
                               [](PlayerData& save) { save.questInventory.NewQuest(Quest("D9", 1, emoji_Click)); });
    EXPECT_EQ(Current().uid, "M1");
}

TEST(Quests, ThoseThatAskForMoreUpgradesThanAreLeftEndWithTheLastOne) {
    Player player = PlayerWith({Quest("M1", 0, structure_Upgrade_General), Quest("M2", 0, structure_Upgrade_General),
                                Quest("M3", 0, chest_Open)});
    // All that is left is the first pier's last level, and a ride that only the shop sells.
    for (const auto& row : Design().data.structuresDatas) {
        auto* entry = Saved().inventorySaveStructures.GetStructureSaveData(row->uniqueID);
        // The comparison counts as 1 for PR00 and 0 for the rest: the pier stops one level short
        // and the others are at their last. Rows without a saved structure are skipped.
        if (entry && row->uniqueID != "ST14") entry->lv = row->GetLastLevel().thisLevel - (row->uniqueID == "PR00");
    }
    Saved().softCurrency.Clone({1, 30});
    // A count of 0 makes the restart a first visit, which gets neither the news nor the invite.
    Saved().enterGameCount = 0;
    player.Restart();
    EXPECT_EQ(Current().progress, SuperBigFloat(0));
    player.Tap("btnUpgrade");
    player.Step(0.5s);
    player.Reveal("cardPR00");
    player.Tap("cardPR00/upgradeButton");
    player.Tap("UpgradePanel/closeButton");

    player.Tap("btnQuest");
    // M1 asks for five upgrades but is done after the single one that was left. M2 then starts
    // with none to be had and can be claimed straight away, hence two claims in a row.
    player.Tap("QuestPanel/claim");
    player.Tap("QuestPanel/claim");
    EXPECT_EQ(Current().uid, "M3");
    EXPECT_EQ(Current().progress, SuperBigFloat(0));
}

TEST(Quests, TheNoticeOfOneJustDoneTurnsToANewLanguageWithTheRest) {
    Player player = Player::From("mid-game");
    const auto quest = QuestPanel::GetQuestData(Saved().questInventory.currentQuest.uid);
    ASSERT_TRUE(quest);
    // Passing the quest's whole target as the amount completes it in one call, whichever quest the
    // saved game happens to hold.
    player.Find<QuestPanel>().UpdateQuestProgress(quest->data.Parameter2, quest->data.Type,
                                                  QuestPanel::TargetOf(*quest));
    player.StepFrames();
    const std::string english = player.TextOf("QuestCompletePanel/progressText");

    engine::Terms::SetLanguage("Spanish");
    player.StepFrames();
    EXPECT_NE(player.TextOf("QuestCompletePanel/progressText"), english);
    // The check above shows just that the text changed; this one shows that it changed to the
    // right quest's wording.
    EXPECT_EQ(player.TextOf("QuestCompletePanel/progressText"), player.TextOf("QuestPanel/questDescription"));
}

// Nothing plays these old task rows, but a workbook that still has them must load and write them back unchanged.
TEST(Quests, TheOldTaskRowsReadAndWriteBackAsTheyWere) {
    constexpr std::string_view kTasks =
        R"({"tasksDatas":[{"taskGroup":"Daily","data":[{"uniqueID":"TK01","description":"Ride twice","rank":2,)"
        R"("quantity":5.0,"coinQuantity":100.0,"gemQuantity":1.5}]}]})";
    TaskData tasks;
    ASSERT_TRUE(engine::FromJson(kTasks, tasks));
    EXPECT_EQ(tasks.tasksDatas.at(0).data.at(0).gemQuantity, 1.5f);
    // The texts are compared character by character, so the order of the keys and the decimal in
    // 5.0 have to survive too.
    EXPECT_EQ(engine::ToJson(tasks), kTasks);

    TaskMaxLevelData cap;
    ASSERT_TRUE(engine::FromJson(R"({"uid":"ST03","maxLv":40})", cap));
    EXPECT_EQ(engine::ToJson(cap), R"({"uid":"ST03","maxLv":40})");
}

}  // namespace
}  // namespace velmora

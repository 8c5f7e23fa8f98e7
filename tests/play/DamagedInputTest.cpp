// What the fuzzer has found: input that once crashed the game, or left it unplayable.

#include "core/Data.h"
#include "core/save/PlayerData.h"
#include "platform/storage/Record.h"
#include "platform/ui/Sprite.h"
#include "support/Player.h"

namespace velmora {
namespace {

// The first expectation is the control: a plain key finds its picture, so the refusals that follow
// come from the keys and not from art that cannot be reached.
TEST(DamagedInput, APictureKeyCannotReachBeyondTheArt) {
    EXPECT_TRUE(engine::Sprite("coin").Exists());
    // The first once named the folder itself, on which the picture reader crashed.
    for (const std::string& key : {std::string(1, '\0'), std::string("../art/coin")}) {
        EXPECT_FALSE(engine::Sprite(key).Exists());
    }
}

TEST(DamagedInput, AnEndlessEmojiIsNoPicture) {
    EXPECT_TRUE(engine::Sprite("emoji:🎡").Exists());
    // The same emoji with 20,000 letters behind it. A good beginning does not make the key a
    // picture; all that follows it counts.
    EXPECT_FALSE(engine::Sprite("emoji:🎡" + std::string(20000, 'W')).Exists());
}

TEST(DamagedInput, ATutorialThatIsFinishedButNotMarkedSoEnds) {
    // Only the flag is turned back, so the save contradicts itself: mid-game progress beside an
    // unfinished tutorial.
    Player player = Player::From("mid-game", {.editSave = [](PlayerData& data) { data.isTutorialSuccess = false; }});
    player.Step(1s);
    EXPECT_TRUE(player.CanTap("btnStaff"));
}

TEST(DamagedInput, NeitherASaveNorAGiftPutsAWalletInDebt) {
    PlayerData data;
    // The two wallets take different ways into debt. The gems are negative as loaded and must come
    // out as 0, while the hearts load as 5 and the gift of -17 would leave -12.
    engine::FromJson(R"({"hardCurrency": {"value": -1000, "notation": 0}, "heartCurrency": {"value": 5}})", data);
    data.heartCurrency.Earn(-17);
    EXPECT_EQ(data.hardCurrency.value, 0);
    EXPECT_EQ(data.heartCurrency.value, 0);
}

TEST(DamagedInput, CountsAtTheEndOfTheirRangeDoNotOverflow) {
    Player player = Player::From(
        "mid-game", {.editSave =
                         [](PlayerData& data) {
                             data.sessionCount = data.inventorySaveStructures.GetStructureSaveData("ST00")->lv =
                                 std::numeric_limits<int>::max();
                         },
                     .expectedErrors = {"The save is damaged"}});
    // A count that wrapped round would be negative, so the sign is enough to tell.
    EXPECT_GT(Saved().sessionCount, 0);
    EXPECT_GT(Saved().inventorySaveStructures.GetUpgradeCount(), 0);
}

TEST(DamagedInput, TheLargestAmountStaysAsItIsWhenItIsSavedAgain) {
    SuperBigFloat first, second;
    engine::FromJson(R"({"value": 2147483646, "notation": 2147483646})", first);
    // The second load is compared with the first, not with the number written above: loading may
    // adjust an amount, but doing it again must change nothing.
    engine::FromJson(engine::ToJson(first), second);
    EXPECT_EQ(first.notation, second.notation);
}

TEST(DamagedInput, AnAdPierWindowFromBeforeAllTimeEnds) {
    Player player = Player::From("mid-game", {.editSave = [](PlayerData& data) {
                                     data.adPierInventory.data = {std::numeric_limits<std::int64_t>::min(), 3};
                                 }});
    player.Step(2s);
    EXPECT_EQ(Saved().adPierInventory.GetVisitorCount(), 0);
}

}  // namespace
}  // namespace velmora

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/VideoClip.h"
#include "rewards/lootbox/LevelUpRewardSlot.h"
#include "shop/Shopper.h"
#include "shop/panel/IAPContentRow.h"
#include "shop/tiles/IAPAdditionalDescription.h"
#include "shop/tiles/IAPContent.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr const char* kDailyDeal = "SP0400";
constexpr const char* kBundle = "SP0202";
constexpr const char* kChestBundle = "SP0205";  // its box is the one that SP0603 sells
constexpr const char* kClipBundle = "SP0203";   // its art has a clip

struct Rewards {
    float coins = 0, gems = 0, hearts = 0;
    std::string structure;
};

Player ShopperWith(const std::string& uid, Rewards rewards) {
    return Shopper({.beforeBoot = [uid, rewards] {
        IAPContentData& row = *products::Find(uid);
        row.CoinReward = rewards.coins;
        row.GemReward = rewards.gems;
        row.HeartReward = rewards.hearts;
        row.StructureReward = rewards.structure;
    }});
}

IAPContent& TileInShop(Player& player, const std::string& uid) {
    if (!player.IsOpen("IAPPanel")) player.Tap("btnIAP");
    player.Step(0.4s);
    player.Reveal("IAPPanel/" + uid);
    return player.Find<IAPContent>("IAPPanel/" + uid);
}

// What the coin, gem and heart lines say, in that order; a hidden line says nothing.
std::vector<std::string> BonusLineTexts(const IAPContent& tile) {
    std::vector<std::string> texts;
    for (const auto& line : tile.objsAdditionalBonus)
        texts.push_back(line->IsShow() ? line->txtDescription->Text() : "");
    return texts;
}

// "" for an empty slot, "new" for a structure's, else its amount.
std::string FirstSlot(const IAPContent& tile) {
    const LevelUpRewardSlot& slot = *tile.objsRewardBonus.front();
    if (!slot.IsOn()) return "";
    return slot.newGameObject->IsActiveSelf() ? "new" : slot.amountText->Text();
}

struct TileCase {
    std::string name;
    std::string uid;
    Rewards rewards;
    std::vector<std::string> lines;  // coins, gems, hearts
    std::string slot;
};

void PrintTo(const TileCase& test, std::ostream* out) {
    *out << test.name;
}

class BonusLines : public testing::TestWithParam<TileCase> {};

// Each currency keeps its own line, so a missing one leaves a gap rather than moving the others up; a daily deal
// speaks of all 30 days; a structure has the slot to itself.
TEST_P(BonusLines, PutEachCurrencyOnItsOwnLine) {
    const TileCase& test = GetParam();
    Player player = ShopperWith(test.uid, test.rewards);
    const IAPContent& tile = TileInShop(player, test.uid);
    EXPECT_THAT(BonusLineTexts(tile), ElementsAreArray(test.lines));
    EXPECT_EQ(FirstSlot(tile), test.slot);
}

INSTANTIATE_TEST_SUITE_P(
    Tile, BonusLines,
    testing::Values(
        TileCase{"DailyGems", kDailyDeal, {.gems = 10}, {"", "300", ""}, ""},
        TileCase{"DailyHearts", kDailyDeal, {.hearts = 2}, {"", "", "60"}, ""},
        TileCase{"DailyCoins", kDailyDeal, {.coins = 100}, {"3K", "", ""}, "3K"},
        TileCase{"AllThree", kBundle, {.coins = 1000, .gems = 300, .hearts = 50}, {"1K", "300", "50"}, "1K"},
        TileCase{"Structure", kBundle, {.coins = 500, .gems = 300, .structure = "ST14"}, {"500", "300", ""}, "new"}),
    [](const auto& info) { return info.param.name; });

TEST(Tile, ADailyDealShowsItsTotalWhateverItPays) {
    Player player = ShopperWith(kDailyDeal, {.hearts = 2});
    const IAPContent& tile = TileInShop(player, kDailyDeal);
    EXPECT_TRUE(player.IsVisible("IAPPanel/SP0400/objTotalDailyReward"));
    EXPECT_EQ(tile.txtTotalDailyReward->Text(), "900 gems in all");
    EXPECT_TRUE(player.IsVisible("IAPPanel/SP0400/objsAdditionalBonus"));

    // A bundle that is not a daily deal has its short text, where it has one, and no total.
    EXPECT_FALSE(player.IsVisible("IAPPanel/SP0202/objTotalDailyReward"));
}

// A bundle's short text is a line with no icon of its own, under the description.
TEST(Tile, ABundleShowsItsShortText) {
    Player player =
        Shopper({.beforeBoot = [] { products::Find(kDailyDeal)->BundleType = products::BundleType::SpecialOffers; }});
    const IAPContent& tile = TileInShop(player, kDailyDeal);
    EXPECT_TRUE(player.IsVisible("IAPPanel/SP0400/objsAdditional"));
    EXPECT_EQ(tile.objsAdditional.front()->txtDescription->Text(), "900 gems in all");
    EXPECT_FALSE(player.IsVisible("IAPPanel/SP0400/objTotalDailyReward"));
}

// A row whose art has a clip plays it in the icon's place once it has loaded; one whose clip is not there, or that
// has none, keeps its icon.
TEST(Tile, PlaysItsRowsClipInPlaceOfTheIcon) {
    struct Case {
        const char* uid;
        const char* clip;  // null: as the design has it
        bool plays;
    };
    for (const Case& test :
         {Case{kClipBundle, nullptr, true}, Case{kClipBundle, "clip:nothing", false}, Case{kBundle, nullptr, false}}) {
        SCOPED_TRACE(std::string(test.uid) + (test.clip ? test.clip : ""));
        Player player = Shopper({.beforeBoot = [test] {
            if (test.clip) Design().GetIAPRewardData(test.uid)->videoClip = test.clip;
        }});
        TileInShop(player, test.uid);
        player.Step(0.5s);
        const std::string picture = "IAPPanel/" + std::string(test.uid) + "/picture/";
        EXPECT_EQ(player.IsVisible(picture + "videoPlayer"), test.plays);
        EXPECT_EQ(player.IsVisible(picture + "imgIcon"), !test.plays);
        if (!test.plays) continue;

        const auto& clip = player.Find<engine::VideoPlayer>(picture + "videoPlayer");
        ASSERT_TRUE(clip.Clip());
        const int firstFrame = clip.Frame();
        player.Step(0.5s);
        EXPECT_NE(clip.Frame(), firstFrame) << "the clip runs";
    }
}

// The rows that the shop keeps are the rows on screen: three small tiles at most, and a big one closes its row.
TEST(Tile, RowsHoldTheTilesLaidOutInThem) {
    Player player = Shopper();
    player.Tap("btnIAP");
    player.Step(0.4s);

    std::vector<std::vector<std::string>> rows;
    for (const auto& row : player.Find<IAPPanel>().IAPContentRows()) {
        std::vector<std::string> uids;
        for (const auto& tile : row->IAPContents()) uids.push_back(tile->GetIAPContentData()->UID);
        std::vector<std::string> onScreen;
        for (const auto& child : row->GetObject().Children()) onScreen.push_back(child->name);
        std::ranges::sort(uids);
        std::ranges::sort(onScreen);
        EXPECT_EQ(uids, onScreen);
        rows.push_back(uids);
    }
    EXPECT_THAT(rows,
                ElementsAre(ElementsAre("SP0000", "SP0001", "SP0002"), ElementsAre("SP0003", "SP0004", "SP0005"),
                            ElementsAre("SP0301", "SP0302", "SP0303"), ElementsAre("SP0300"),
                            ElementsAre("SP0100", "SP0101", "SP0102"), ElementsAre("SP0602", "SP0603", "SP0605")));
}

// A chest's line in an offer opens that chest's details, unless a video buys the chest.
TEST(RewardLine, OpensTheChestItHoldsUnlessAVideoBuysIt) {
    for (const auto way : {PurchaseType::Gem, PurchaseType::WatchVideo}) {
        Player player = Shopper({.beforeBoot = [way] { products::Find("SP0603")->PurchaseType = way; }});
        TapInShop(player, std::string(kChestBundle) + "/btnInfo");
        ASSERT_TRUE(player.IsOpen("IAPInfoPanel"));
        if (way == PurchaseType::WatchVideo) {
            EXPECT_FALSE(player.CanTap("IAPInfoPanel/btnLootBoxInfo"));
            continue;
        }
        player.Tap("IAPInfoPanel/btnLootBoxInfo");
        EXPECT_TRUE(player.IsOpen("LootBoxInfoPanel"));
        EXPECT_TRUE(player.Sees(Design().GetLootBoxData("LB01")->m_name()));
    }
}

// Lines have no staff info button of their own: the offer has one.
TEST(RewardLine, ShowsNoStaffInfoButton) {
    Player player = Shopper();
    TapInShop(player, std::string(kBundle) + "/btnInfo");
    ASSERT_TRUE(player.IsOpen("IAPInfoPanel"));
    const auto buttons = player.Drive().Buttons();
    EXPECT_EQ(std::ranges::count_if(buttons, [](const auto& button) { return button.path.ends_with("/btnStaffInfo"); }),
              1)
        << "the offer's own, and none of a line";
}

}  // namespace
}  // namespace velmora

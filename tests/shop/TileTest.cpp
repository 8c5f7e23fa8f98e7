#include "shop/Shopper.h"
#include "shop/panel/IAPContentRow.h"
#include "shop/tiles/IAPContent.h"

namespace velmora {
namespace {

using testing::ElementsAre;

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

}  // namespace
}  // namespace velmora

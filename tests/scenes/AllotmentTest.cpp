#include "scenes/park/Allotment.h"

#include <gmock/gmock.h>

#include "core/Data.h"
#include "core/design/Database.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::vector<std::string> kOpeners{"", "ST18", "ST19", "ST15"};

class Allotment : public testing::Test {
protected:
    Allotment() { LoadData(); }
    ~Allotment() override { DropData(); }

    // One more ride, bought once `needs` is built.
    static Database& AddRide(Database& design, const std::string& uid, const std::string& needs) {
        auto ride = std::make_shared<StructuresData>();
        ride->uniqueID = uid;
        design.data.structuresDatas.push_back(ride);
        design.data.conditionData.datas.push_back(
            std::make_shared<ConditionData::Data>(ConditionData::Data{.UID = uid, .Structures_Required_01 = needs}));
        return design;
    }

    // The map as it is drawn, before the design gives out its lots.
    static std::vector<park::IslandLayout> EmptyLots() {
        std::vector<park::IslandLayout> islands = park::Islands();
        for (park::IslandLayout& island : islands) {
            std::erase_if(island.rides, [&](const park::RideSpot& ride) {
                return std::ranges::any_of(island.lots, [&](const auto& lot) { return lot.uid == ride.uid; });
            });
            for (park::RideSpot& lot : island.lots) lot.uid.clear();
        }
        return islands;
    }
};

TEST_F(Allotment, PutsEachRideOnTheIslandWhereItIsBought) {
    EXPECT_THAT(park::RidesByIsland(Design(), kOpeners),
                ElementsAre(ElementsAre("ST00", "ST01", "ST02"), ElementsAre("ST03", "ST04", "ST05", "ST06"),
                            ElementsAre("ST07", "ST08", "ST09", "ST10"), ElementsAre("ST11", "ST12", "ST13", "ST14")));
}

TEST_F(Allotment, PutsANewRideLastOnTheIslandOfWhatItNeeds) {
    const std::pair<std::string, size_t> cases[] = {{"", 0},     {"ST02", 0}, {"ST05", 1}, {"ST06", 1},
                                                    {"ST09", 2}, {"ST15", 3}, {"ST14", 3}};
    for (const auto& [needs, island] : cases) {
        SCOPED_TRACE(needs);
        Database design = Design();
        const auto rides = park::RidesByIsland(AddRide(design, "ST20", needs), kOpeners);
        EXPECT_EQ(rides[island].back(), "ST20");
        EXPECT_EQ(std::ranges::count(rides | std::views::join, "ST20"), 1);
    }
}

TEST_F(Allotment, TheSpareLotTakesANewRideAndAFullIslandSaysSo) {
    Database design = Design();
    std::vector<park::IslandLayout> islands = EmptyLots();
    park::FillLots(islands, AddRide(design, "ST20", "ST14"));
    const park::IslandLayout& frost = islands[3];
    ASSERT_EQ(frost.rides.size(), frost.lots.size());
    EXPECT_EQ(frost.rides.back().uid, "ST20");
    EXPECT_EQ(frost.rides.back().position, frost.lots.back().position);

    islands = EmptyLots();
    EXPECT_THAT([&] { park::FillLots(islands, AddRide(design, "ST21", "ST20")); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Frost has no lot left for ST21")));
}

}  // namespace
}  // namespace velmora

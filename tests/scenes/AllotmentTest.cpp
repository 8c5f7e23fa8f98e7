/*
 * Checks how the design's rides are shared out among the islands and then among the lots drawn on
 * each. RidesByIsland picks the island from what a ride needs before it can be bought, and
 * FillLots puts the rides on the lots. The tests add made-up rides to a copy of the loaded design,
 * so the shared one stays as it was.
 */
#include "scenes/park/Allotment.h"

#include <gmock/gmock.h>

#include <set>

#include "core/Data.h"
#include "core/design/Database.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// One entry for each island, in the order of the map. The empty one belongs to the first island,
// which needs nothing to open it.
const std::vector<std::string> kOpeners{"", "ST18", "ST19", "ST15"};

// Loads the data afresh for each test and drops it afterwards, so no test depends on another.
class Allotment : public testing::Test {
protected:
    Allotment() { LoadData(); }
    ~Allotment() override { DropData(); }

    // One more ride, bought once `needs` is built.
    static Database& AddRide(Database& design, const std::string& uid, const std::string& needs) {
        // A ride needs an entry in both lists, one for the structure and one for its condition.
        // The design passed in is changed and returned, so that the call can stand inside another.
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
            // Rides standing on lots are taken off, while those with a fixed place remain. This
            // has to come before the lots are cleared, because the lots' ids tell the two apart.
            std::erase_if(island.rides, [&](const park::RideSpot& ride) {
                return std::ranges::any_of(island.lots, [&](const auto& lot) { return lot.uid == ride.uid; });
            });
            for (park::RideSpot& lot : island.lots) lot.uid.clear();
        }
        return islands;
    }
};

TEST_F(Allotment, PutsEachRideOnTheIslandWhereItIsBought) {
    const std::vector<std::vector<std::string>> today{{"ST00", "ST01", "ST02"},
                                                      {"ST03", "ST04", "ST05", "ST06"},
                                                      {"ST07", "ST08", "ST09", "ST10"},
                                                      {"ST11", "ST12", "ST13", "ST14"}};
    // The same ids without their islands, used to drop newer rides from the result. What is left
    // must match in both island and order.
    const std::set<std::string> known = [&] {
        const auto all = today | std::views::join;
        return std::set<std::string>(all.begin(), all.end());
    }();
    auto rides = park::RidesByIsland(Design(), kOpeners);
    ASSERT_EQ(rides.size(), today.size());
    // Rides added since may stand among them.
    for (auto& island : rides) std::erase_if(island, [&](const std::string& uid) { return !known.contains(uid); });
    EXPECT_EQ(rides, today);
}

TEST_F(Allotment, PutsANewRideLastOnTheIslandOfWhatItNeeds) {
    // A ride follows the one it needs: ST05 stands on the second island, so the new ride goes to
    // index 1. ST15 is itself the opener of the fourth island, which gives 3, and needing nothing
    // gives 0.
    const std::pair<std::string, size_t> cases[] = {{"", 0},     {"ST02", 0}, {"ST05", 1}, {"ST06", 1},
                                                    {"ST09", 2}, {"ST15", 3}, {"ST14", 3}};
    for (const auto& [needs, island] : cases) {
        SCOPED_TRACE(needs);
        // A new copy for each case, or the ST99 of the case before would still be there and be
        // counted twice.
        Database design = Design();
        const auto rides = park::RidesByIsland(AddRide(design, "ST99", needs), kOpeners);
        EXPECT_EQ(rides[island].back(), "ST99");
        EXPECT_EQ(std::ranges::count(rides | std::views::join, "ST99"), 1);
    }
}

TEST_F(Allotment, NewRidesTakeTheSpareLotsInTurnAndAFullIslandSaysSo) {
    const park::IslandLayout& frost = park::Islands()[3];
    Database design = Design();
    std::string last = frost.rides.back().uid;
    for (size_t lot = frost.rides.size(); lot < frost.lots.size(); ++lot) {
        const std::string uid = fmt::format("ST9{}", lot);
        // Each new ride needs the one before it, which keeps the whole chain on this island. The
        // exchange hands over the old id and leaves the new one in its place. With five rides and
        // seven lots, say, it would add ST95 and ST96.
        AddRide(design, uid, std::exchange(last, uid));
    }
    std::vector<park::IslandLayout> islands = EmptyLots();
    park::FillLots(islands, design);
    ASSERT_EQ(islands[3].rides.size(), frost.lots.size());
    EXPECT_EQ(islands[3].rides.back().uid, last);
    EXPECT_EQ(islands[3].rides.back().position, frost.lots.back().position);

    // The first map is full by now, so the overflow is tried on an unfilled one. The design has a
    // ride for every lot of the island, and one more must be refused with an error naming both
    // island and ride.
    islands = EmptyLots();
    EXPECT_THAT([&] { park::FillLots(islands, AddRide(design, "ST99", last)); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Frost has no lot left for ST99")));
}

}  // namespace
}  // namespace velmora

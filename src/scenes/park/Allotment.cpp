/*
 * Decides which island each ride belongs to and writes the rides into the islands' lots. FillLots
 * lists what opens each island, RidesByIsland sorts the structures with the help of one Survey,
 * and FillLots then copies the uids into the lots. The Survey remembers its answers, so a chain of
 * requirements shared by several rides is followed once.
 */
#include "scenes/park/Allotment.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "core/design/Database.h"
#include "world/structures/StructuresData.h"

namespace velmora::park {
namespace {

// Which island each structure is bought on, worked out once for each along what it needs.
class Survey {
public:
    Survey(const Database& design, const std::vector<std::string>& openers) : conditions(design.data.conditionData) {
        // Index 0 is skipped because nothing opens the first island. It is also the answer for a
        // structure tied to no other.
        for (size_t island = 1; island < openers.size(); ++island) opened[openers[island]] = island;
    }

    // An opener belongs to the island it leads to. Otherwise the openers that bring the structure
    // along decide, and failing those, what it needs. The highest island wins, since everything
    // needed must be within reach: needing one ride on island 1 and another on island 3 gives 3.
    size_t IslandOf(const std::string& uid) {
        if (const auto found = opened.find(uid); found != opened.end()) return found->second;
        if (const auto found = known.find(uid); found != known.end()) return found->second;
        // A uid that is already in the set is still being worked out further up the chain, and
        // following it again would recurse without end.
        if (!visiting.insert(uid).second) throw std::runtime_error(uid + " needs itself in ConditionData");
        size_t island = 0;
        for (const auto& row : conditions.datas) {
            const auto opener = opened.find(row->UID);
            if (row->With_Structures == uid && opener != opened.end()) island = std::max(island, opener->second);
        }
        if (const auto row = conditions.GetData(uid); row && island == 0) {
            for (const std::string& needed : {row->Structures_Required_01, row->Structures_Required_02}) {
                if (!needed.empty()) island = std::max(island, IslandOf(needed));
            }
        }
        visiting.erase(uid);
        return known[uid] = island;
    }

private:
    const ConditionData& conditions;
    std::map<std::string, size_t> opened;  // the islands that each bridge or monorail leads to
    std::map<std::string, size_t> known;
    std::set<std::string> visiting;
};

// A structure with no condition row still counts as a ride.
bool IsRide(const StructuresData& structure, const ConditionData& conditions) {
    const auto condition = conditions.GetData(structure.uniqueID);
    return !structure.isPier && !structure.isBridge && !structure.isMonorail && !(condition && condition->Is_Free);
}

std::string OpenerOf(const IslandLayout& island) {
    if (island.bridge) return std::string(island.bridge->uid);
    if (island.monorail) return std::string(island.monorail->uid);
    return {};
}

}  // namespace

std::vector<std::vector<std::string>> RidesByIsland(const Database& design, const std::vector<std::string>& openers) {
    Survey survey(design, openers);
    std::vector<std::vector<std::string>> rides(openers.size());
    for (const auto& structure : design.data.structuresDatas) {
        if (!IsRide(*structure, design.data.conditionData)) continue;
        const size_t island = survey.IslandOf(structure->uniqueID);
        // An island found is either 0 or an index into openers, so this turns a ride away only
        // when openers is empty.
        if (island < rides.size()) rides[island].push_back(structure->uniqueID);
    }
    return rides;
}

// Call it once for a set of islands, because the filled lots are put in front of whatever rides
// already holds.
void FillLots(std::vector<IslandLayout>& islands, const Database& design) {
    std::vector<std::string> openers;
    std::ranges::transform(islands, std::back_inserter(openers), OpenerOf);
    const auto rides = RidesByIsland(design, openers);
    for (size_t i = 0; i < islands.size(); ++i) {
        IslandLayout& island = islands[i];
        if (rides[i].size() > island.lots.size()) {
            // With three lots and four rides this names the ride at index 3, the first without a
            // place.
            throw std::runtime_error(fmt::format("{} has no lot left for {}: give it another in scenes/park/Layout.cpp",
                                                 island.name, rides[i][island.lots.size()]));
        }
        std::vector<RideSpot> standing;
        for (size_t lot = 0; lot < rides[i].size(); ++lot) {
            island.lots[lot].uid = rides[i][lot];
            standing.push_back(island.lots[lot]);
        }
        std::ranges::move(island.rides, std::back_inserter(standing));
        island.rides = std::move(standing);
    }
}

}  // namespace velmora::park

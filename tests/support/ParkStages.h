#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/save/PlayerData.h"
#include "core/support/Lists.h"
#include "support/Player.h"

namespace velmora {

// The park as it stands at some point of a player's way through the game: what is built is also managed.
struct ParkStage {
    std::string name;
    std::vector<std::string> built;

    ParkStage Then(std::string next, const std::vector<std::string>& more) const {
        ParkStage stage{std::move(next), built};
        stage.built.insert(stage.built.end(), more.begin(), more.end());
        return stage;
    }

    Player Start(int level = 1, const std::function<void(PlayerData&)>& edit = {}) const {
        PlayerOptions options;
        options.editSave = [=, this](PlayerData& save) {
            // What the player has levelled up stands at the stage's level; what comes at one level stays there.
            for (auto& entry : save.inventorySaveStructures.data) {
                entry.lv = Contains(built, entry.uniqueID) ? (entry.lv > 1 ? level : std::min(entry.lv, level)) : 0;
            }
            std::erase_if(save.upgrade_Manager_Inventory.datas, [&](auto& hire) { return !Contains(built, hire.uid); });
            save.staffInventory.datas.clear();
            if (edit) edit(save);
        };
        return Player::From("full-park", options);
    }

    friend void PrintTo(const ParkStage& stage, std::ostream* out) { *out << stage.name; }
};

inline const ParkStage kOpeningDay{"OpeningDay", {"PR00", "ST00"}};
inline const ParkStage kHarbour = kOpeningDay.Then("Harbour", {"ST01", "ST16", "ST02", "PR03", "PR02"});
inline const ParkStage kShopIsland = kHarbour.Then("ShopIslandOutOfReach", {"PR05", "ST14"});
inline const ParkStage kPinewood = kHarbour.Then("Pinewood", {"ST03", "ST18", "PR01", "ST04", "ST05", "ST06"});
inline const ParkStage kDunes = kPinewood.Then("Dunes", {"ST07", "ST19", "PR04", "ST08", "ST17", "ST09", "ST10"});
inline const ParkStage kMonorailOnly = kDunes.Then("MonorailToAnEmptyIsland", {"ST15"});
inline const ParkStage kWholePark = kMonorailOnly.Then("WholePark", {"ST11", "ST12", "ST13", "ST14", "PR05"});

}  // namespace velmora

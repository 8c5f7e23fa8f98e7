#pragma once

#include <map>

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "support/Player.h"
#include "world/structures/StructuresData.h"

namespace velmora {

struct SmallPark {
    std::map<std::string, int> levels{};  // besides the first pier and the first ride, which start at level 1
    std::vector<std::string> managers{};
    float coins = 0;
    std::function<void(PlayerData&)> edit{};
    std::function<void()> beforeBoot{};
    std::string settings{};  // a JSON object, laid over the default settings
};

// The figures that these tests work with, so that rebalancing the workbook does not disturb them.
inline void PinFigures() {
    Tuning().idleMultiplier = 0.6f;
    Tuning().minIdleTime = 120;
    Tuning().maxHourIdleEarn = 8;
    Tuning().structureBoosterMultiplier = 2;
    Tuning().floatingBoxAppearTimer = 150;

    const auto pinFirstLevel = [](std::string_view uid, float ticket, float duration) {
        StructureLevelData& row = Design().GetStructuresData(uid)->levels.front();
        row.ticketPrice = ticket;
        row.duration = duration;
    };
    pinFirstLevel("PR00", 5, 10);
    pinFirstLevel("ST00", 10, 6);

    auto& manager = *Design().data.structureManagerData.GetData("ST00");
    manager.Soft_Currency_Required = 250;
    manager.effect_Type = StructureManagerData::Effect_Type::IncreaseStructureSpeed;
    manager.Effect_Percent = 2;
    manager.Duration = 60;
    manager.Cooldown = 180;
}

// A player who has finished the tutorial and whose park is still empty of guests.
inline Player PlayerOf(SmallPark park) {
    park.levels.insert({{"PR00", 1}, {"ST00", 1}, {"PR01", 0}, {"PR04", 0}});
    for (int i = 1; i < 20; ++i) park.levels.emplace(fmt::format("ST{:02}", i), 0);

    PlayerOptions options;
    options.settings = park.settings;
    options.beforeBoot = [more = park.beforeBoot] {
        PinFigures();
        if (more) more();
    };
    options.editSave = [park](PlayerData& save) {
        save.isTutorialSuccess = save.isTutorialSuccessPhase2 = save.isTutorialSuccessPhase3 = true;
        save.tutorialSteps = 10;
        save.softCurrency.Clone(park.coins);
        for (const auto& [uid, level] : park.levels) save.inventorySaveStructures.AddFirstStructureSaveData(uid, level);
        for (const std::string& uid : park.managers) save.upgrade_Manager_Inventory.Bought(uid);
        if (park.edit) park.edit(save);
    };
    return Player::New(options);
}

}  // namespace velmora

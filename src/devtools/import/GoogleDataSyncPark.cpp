// The columns of the tabs that describe the park: structures, tuning, managers, boosters and world rewards.

#include "devtools/import/GoogleDataSync.h"

namespace velmora {

// Rebuilds the display order and the import buffer side by side, one entry in each per row. Rows
// are taken straight from the sheet, not through KeyedRows, so no key column decides where reading
// starts. A uid listed twice gets two entries, and UpdateStructureDatas applies both, so the later
// name wins.
void GoogleDataSync::ParseDatabase(const Sheet& sheet) {
    database.structureOrder.clear();
    structuresDatabases.clear();
    for (const Row& row : sheet) {
        RowReader in(row, complaints);
        // This reference holds only until the next emplace_back, so it must not be kept beyond
        // this pass.
        StructuresDatabase& structure = structuresDatabases.emplace_back();
        in("UniqueID", structure.uniqueID);
        in("StructureName", structure.structureName);
        // Must follow the read of UniqueID, since the order list takes its copy from the entry.
        database.structureOrder.push_back(structure.uniqueID);
    }
}

// Appends levels in the order of the rows; the level number comes from its column, not from the
// position. The sheet may be one that LevelTab in LevelCurveFeed.cpp made, which writes these same
// column titles, so rename a column in both places.
void GoogleDataSync::ParseStructureLevelDetails(const Sheet& sheet, StructuresDatabase& structure) {
    for (const Row& row : sheet) {
        RowReader in(row, complaints);
        StructureLevelData level;
        in("Level", level.thisLevel);
        in("UpgradeCost", level.upgradeCostSoftCurrency, 0);
        // Tabs made by LevelTab have no cell under this title.
        in("UpgradeCost_Gem", level.upgradeCostHardCurrency, 0);
        in("TicketPrice", level.ticketPrice);
        in("BoosterAdj", level.BoosterAdj);
        in("Capacity", level.capacity);
        in("Duration", level.duration);
        in("QueueCount", level.queueCount);
        in("UnloadFrequency", level.unloadTime);
        in("TargetRewardType", level.TargetRewardType, StructuresRewardType::Type::None);
        in("TargetRewardAmount", level.TargetRewardAmount);
        in("TargetStructureId", level.TargetStructureId);
        // Added after the last column, so an exception in the middle of a row adds no half-read
        // level.
        structure.levels.push_back(std::move(level));
    }
}

// Writes each value straight into gameData. If a key is missing, the fields read before it already
// hold their new values and those after it keep the old ones.
void GoogleDataSync::ParseOtherData(const Sheet& sheet) {
    // Only emptiness matters here; the readers are thrown away. A tab without keyed rows leaves
    // the tuning as it was instead of failing on the first key.
    if (KeyedRows(sheet, "Key").empty()) return;

    // Finds a row by its key, so the rows may stand in any order and keys that are not asked for
    // are ignored.
    const auto rowOf = [&](std::string_view key) {
        const auto row = sheet.RowWhere("Key", key);
        // Neither this method nor Parse catches this, so every key read below is required.
        // OtherData is the first entry of kSteps, so a missing key also keeps the other tabs in
        // that list from being read.
        if (!row) throw std::runtime_error(fmt::format("Tab \"{}\" has no key \"{}\"", sheet.Title(), key));
        return RowReader(*row, complaints);
    };
    const auto read = [&](std::string_view key, auto& field) { rowOf(key)("Value", field); };
    // Passes the present amount as the fallback for the cell. The key itself is still required,
    // because rowOf throws before the cell is read.
    const auto readMoney = [&](std::string_view key, SuperBigFloat& field) { rowOf(key)("Value", field, field); };

    read("visitorSpeed", gameData.visitorSpeed);
    read("boatSpeed", gameData.boatSpeed);
    read("pierTransferCoolDown", gameData.pierTransferCooldown);
    read("StructureConsumeCoolDown", gameData.structureConsumeCooldown);
    read("StructureReleaseCoolDown", gameData.structureReleaseCooldown);
    read("idleMultiplier", gameData.idleMultiplier);
    read("maxHourIdleEarn", gameData.maxHourIdleEarn);
    read("pierConsumeCooldown", gameData.pierConsumeCooldown);
    read("structureBoosterMultiplier", gameData.structureBoosterMultiplier);
    read("pierBoosterMultiplier", gameData.pierBoosterMultiplier);
    read("visitorBoosterMultiplier", gameData.visitorBoosterMultiplier);
    read("freeStructureEarningMinSeconds", gameData.freeStructureEarningMinSeconds);
    read("freeStructureEarningMaxSeconds", gameData.freeStructureEarningMaxSeconds);
    read("freeStructureEarningChance1", gameData.freeStructureEarningChance1);
    read("freeStructureEarningChance2", gameData.freeStructureEarningChance2);
    read("freeStructureEarningChance3", gameData.freeStructureEarningChance3);
    read("normalEmojiChance", gameData.normalEmojiChance);
    readMoney("normalEmojiMinReward", gameData.normalEmojiMinReward);
    read("videoEmojiAppearTimer", gameData.videoEmojiAppearTimer);
    read("floatingBoxAppearTimer", gameData.floatingBoxAppearTimer);
    read("normalEmojiCoinReward", gameData.normalEmojiCoinReward);
    read("heartEmojiAppearTimer", gameData.heartEmojiAppearTimer);
    read("maxStaffLevelAtStartGame", gameData.maxStaffLevelAtStartGame);
    read("uidIAPOfferInCannotBuyPanels", gameData.uidIAPOfferInCannotBuyPanels);
    read("verticalVisitorTapBoost", gameData.verticalVisitorTapBoost);
    // The three videoPier keys fill fields named adPier, so searching for a key's name does not
    // lead to its field.
    read("videoPier_visitorIncrementAmount", gameData.adPierVisitorAmount);
    read("videoPier_maxVisitorCapacity", gameData.adPierMaxVisitor);
    read("videoPier_boostDuration", gameData.adPierBoostDuration);
    read("facebookLoginReward", gameData.facebookLoginReward);
    read("facebookVisitorGemReward", gameData.facebookVisitorGemReward);
    read("instagramConnectGemReward", gameData.instagramConnectGemReward);
    read("eventLvReq", gameData.eventLvReq);
    read("eventPiersAppearEveryXTimes", gameData.eventPiersAppearEveryXTimes);
    read("eventEmojiReward", gameData.eventEmojiReward);
    read("eventVisitorEventReward", gameData.eventVisitorEventReward);
    read("eventVisitorCapacity", gameData.eventVisitorCapacity);
    read("eventVisitorEmojiAppearTimer", gameData.eventVisitorEmojiAppearTimer);
    read("eventVisitorSpeed", gameData.eventVisitorSpeed);
    read("eventEndConvertRate", gameData.eventEndConvertRate);
    read("eventFreeLolipopCooldown", gameData.eventFreeLolipopCooldown);
    readMoney("startGameSoftCurrency", gameData.startGameSoftCurrency);
}

void GoogleDataSync::ParseConditionDatabase(const Sheet& sheet) {
    // The live table is emptied before the first row is read: an exception in the fifth keyed row
    // leaves four conditions. Rows are new objects, so a pointer kept from before the import still
    // refers to an old row.
    FillTable(database.data.conditionData.datas, sheet, "UID", [](RowReader& in, auto& row) {
        in("UID", row.UID);
        in("Is_Not_Unlock", row.Is_Not_Unlock);
        in("Is_Free", row.Is_Free);
        in("With_Structures", row.With_Structures);
        in("Structures_Required_01", row.Structures_Required_01);
        in("Structures_Required_02", row.Structures_Required_02);
    });
}

void GoogleDataSync::ParseStructureManagerDatabase(const Sheet& sheet) {
    // Filled in place like the conditions, so an exception here leaves a shortened manager table.
    FillTable(database.data.structureManagerData.datas, sheet, "UID", [](RowReader& in, auto& row) {
        in("UID", row.UID);
        in("DescVariantId", row.DescVariantId);
        in("Soft_Currency_Required", row.Soft_Currency_Required);
        in("Duration", row.Duration);
        in("Cooldown", row.Cooldown);
        in("Effect_Type", row.effect_Type, StructureManagerData::Effect_Type::None);
        in("Effect_Percent", row.Effect_Percent);
    });
}

// Runs as the last entry of kSteps, far from the other park tabs. A failure here leaves all the
// earlier tables imported, but the staff members' own tabs unread.
void GoogleDataSync::ParseStructureInvestmentDatabase(const Sheet& sheet) {
    FillTable(database.data.investmentData.data, sheet, "ID", [](RowReader& in, auto& row) {
        in("ID", row.Id);
        in("Target_structure_UID", row.TargetStructure);
        in("Effect_Amount", row.EffectAmount);
        in("Effect_Type", row.Type);
        in("Tier", row.Tier);
        in("Soft_Currency_Required", row.Cost);
    });
}

// Works in two passes: read all records, then copy them onto the boosters by position. The uid is
// not used for matching, so swapping two rows in the tab swaps the contents of two boosters.
void GoogleDataSync::ParseBoosterDatabase(const Sheet& sheet) {
    // A local table, so an exception while reading changes no booster.
    Rows<BoosterContentData::Data> records;
    FillTable(records, sheet, "Booster_UID", [](RowReader& in, auto& row) {
        in("Booster_UID", row.Booster_UID);
        in("Booster_Type", row.Booster_Type);
        in("Booster_Multiplier_Free", row.Booster_Multiplier_Free);
        in("Booster_Duration_Free", row.Booster_Duration_Free);
        in("Booster_CoolDown_Free", row.Booster_CoolDown_Free);
        in("Booster_Multiplier", row.Booster_Multiplier);
        in("Booster_Duration", row.Booster_Duration);
        in("Booster_CoolDown", row.Booster_CoolDown);
    });

    const auto& boosters = database.data.boosterData.data;
    // Fewer rows than boosters is allowed: with three rows and five boosters, the first three are
    // overwritten and the last two keep their values.
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Reached only when a row is left over, so i equals the number of boosters in the message.
        // The rows before it have been copied by then.
        if (i == boosters.size()) {
            throw std::runtime_error(
                fmt::format("Tab \"{}\" has more rows than the {} authored boosters", sheet.Title(), i));
        }
        // The uid is written both here and inside data, which keeps the two in agreement.
        boosters[i]->uniqueID = records[i]->Booster_UID;
        // Copies into the existing object, so pointers to a booster stay good.
        boosters[i]->data = *records[i];
    }
}

// Does by hand what ReplaceTable does, because this list holds plain values, not shared rows. A
// tab without keyed rows leaves the list empty.
void GoogleDataSync::ParseEmojiRewardDatabase(const Sheet& sheet) {
    std::vector<EmojiOrder::Data> rewards;
    for (RowReader& in : KeyedRows(sheet, "Reward_Type")) {
        EmojiOrder::Data& row = rewards.emplace_back();
        in.NameOrFirst("Reward_Type", row.reward);
        in("Reward_Amount", row.amount);
    }
    database.data.emojiOrder.rewardOrder = std::move(rewards);
}

void GoogleDataSync::ParseChestRewardDatabase(const Sheet& sheet) {
    using Reward = FloatingChestBoxOrder::Reward;
    ReplaceTable(database.data.floatingChestBoxOrder.rewardOrder, sheet, "Reward_Type", [](RowReader& in, auto& row) {
        in.NameOrFirst("Reward_Type", row.reward);
        // Changes the type alone. The amount and duration still come from the same row, so an
        // extraBoat row with amount 5 becomes 5 of softCurrency.
        if (row.reward == Reward::extraBoat) row.reward = Reward::softCurrency;  // no chest can send a boat
        in("Reward_Amount", row.amount);
        in("Duration", row.duration);
    });
}

}  // namespace velmora

// The columns of the tabs around the park: quests, skins, the shop, staff, achievements and live events.

#include "devtools/import/GoogleDataSync.h"

namespace velmora {

// The new quests are built aside and swapped in after the last row, so an exception keeps the old
// ones. Reading starts at the first row with a Group, not with a UniqueID; a tab without such a
// row leaves no quests.
void GoogleDataSync::ParseQuestDatabase(const Sheet& sheet) {
    ReplaceTable(database.data.questData, sheet, "Group", [](RowReader& in, auto& row) {
        // The uid belongs to the row object itself, while the other columns go into its data
        // member.
        in("UniqueID", row.uniqueID);
        in("Group", row.data.Group);
        in("Difficulty", row.data.Difficulty);
        in("Type", row.data.Type);
        in("Parameter1", row.data.Parameter1);
        in("Parameter2", row.data.Parameter2);
        in("Reward", row.data.Reward);
        in("Reward_Qty", row.data.Reward_Qty);
    });
}

// Turns one column into a list of difficulties in row order: cells 1, 1, 2 give the sequence 1, 1,
// 2.
void GoogleDataSync::ParseQuestSequence(const Sheet& sheet) {
    std::vector<int> difficulties;
    // The element is added first and the reader then writes into it, so the list grows by one for
    // each keyed row.
    for (RowReader& in : KeyedRows(sheet, "QuestSequence")) in("QuestSequence", difficulties.emplace_back());
    // A tab without keyed rows keeps the old sequence, unlike the emoji rewards, which such a tab
    // empties.
    if (!difficulties.empty()) database.data.questSequence.difficultSeq = std::move(difficulties);
}

// Reads all records aside, then copies them onto the skins that exist. Matching goes by uid, so
// the order of the rows does not matter as it does for boosters.
void GoogleDataSync::ParseSkinsDatabase(const Sheet& sheet) {
    Rows<StructuresSkinsData> records;
    // Filling a local table means that an exception while reading leaves every skin untouched.
    FillTable(records, sheet, "UID", [](RowReader& in, auto& row) {
        in("UID", row.uniqueID);
        in("Skin_Name", row.displayName);
        in("Description", row.description);
        in("isUse", row.data.isUse);
        in("isHide_For_Event", row.data.isHide_For_Event);
        in("isCandy", row.data.isCandy);
        in("isReplaceBase", row.data.isReplaceBase);
        in("Target_Structure", row.data.Target_Structure);
        in("Effect_Type", row.data.Effect_Type, SkinsEffectType::Type::None);
        in("Effect_Qty", row.data.Effect_Qty);
        in("Effect_Multiplier", row.data.Effect_Multiplier);
        in("Unlock_At_Lv", row.data.Unlock_At_Lv);
        in("Price", row.data.Price);
    });

    // A record that no skin has is dropped; a skin that no record has keeps its values.
    for (const auto& skin : database.data.structuresSkinsDatas) {
        const auto record = FindRow(records, &ObjectData::uniqueID, skin->uniqueID);
        if (!record) continue;
        skin->displayName = record->displayName;
        skin->description = record->description;
        // Replaces the whole member, not just the columns read above. A field of data without a
        // column therefore takes the value of a freshly made record on each import.
        skin->data = record->data;
    }
    // Called once, after the loop, when each matched skin already has its new Target_Structure.
    database.Link();
}

// Builds the shop list aside and replaces the old one only when all rows are read. The products
// are new objects, so pointers taken before the import do not follow the change.
void GoogleDataSync::ParseIAPDatabase(const Sheet& sheet) {
    ReplaceTable(database.data.iapData.iapContents, sheet, "UID", [](RowReader& in, auto& row) {
        // Stored with the product, not used as a filter: a row that is switched off still enters
        // the table.
        in("Use", row.Use);
        in("UID", row.UID);
        in("LinkStructures", row.LinkStructures);
        in("Name", row.Name);
        in("StoreType", row.StoreType);
        // StoreType has to be read first, since it decides whether this column is looked at. In
        // rows of other store types BundleType keeps its default, and whatever its cell holds
        // raises no complaint.
        if (row.StoreType == IAPContentRewardData::StoreType::BundlePack) in("BundleType", row.BundleType);
        in("PurchaseType", row.PurchaseType);
        in("PurchaseCost", row.PurchaseCost);
        in("TimesValue", row.TimesValue);
        in("Sku", row.Sku);
        in("IsConsumable", row.IsConsumable);
        in("ShowTimer", row.ShowTimer);
        in("Amount", row.Amount);
        in("CooldownTimer", row.CooldownTimer);
        in("Rarity", row.Rarity);
        in("OneTimeDeal", row.IsOneTimeDeal);
        in("MostPopular", row.IsMostPopular);
        in("IsHot", row.IsHot);
        in("CoinReward", row.CoinReward);
        in("GemReward", row.GemReward);
        in("HeartReward", row.HeartReward);
        in("ChestReward", row.ChestReward);
        in("BoosterReward", row.BoosterReward);
        in("BoosterReward_amount", row.BoosterRewardAmount);
        in("StructureReward", row.StructureReward);
        in("StaffReward", row.StaffReward);
        in("CoinDescription", row.CoinDescription);
        in("GemDescription", row.GemDescription);
        in("HeartDescription", row.HeartDescription);
        in("ChestDescription", row.ChestDescription);
        in("BoosterDescription", row.BoosterDescription);
        in("StructureDescription", row.StructureDescription);
        in("StaffDescription", row.StaffDescription);
    });
}

// Updates staff members that exist and adds none. Their levels are not touched here; Parse reads
// those afterwards from each member's own tab, including members that have no row in this one.
void GoogleDataSync::ParseStaffDatabase(const Sheet& sheet) {
    for (RowReader& in : KeyedRows(sheet, "uid")) {
        const auto staff = database.GetStaffData(in.Text("uid"));
        // An unknown uid is passed over without a complaint or a log line.
        if (!staff) continue;
        in("isUse", staff->isUse);
        in("rarity", staff->rarity, RarityType::Type::common);
        in("Buff_Type", staff->Buff_Type, StaffBuffType::Type::None);
    }
}

// Rebuilds one member's levels. ParseOwnTab looks up the tab before calling this, so a member
// without a tab never gets here and keeps the old levels.
void GoogleDataSync::ParseStaffsData(const Sheet& sheet, StaffData& staff) {
    // Needed because the loop appends; without it each import would add the levels again. A tab
    // with no rows leaves the member with none.
    staff.datas.clear();
    for (const Row& row : sheet) {
        RowReader in(row, complaints);
        // The reference is good only until the next emplace_back, so each level is filled within
        // its own pass.
        StaffData::Data& level = staff.datas.emplace_back();
        in("Level", level.Level);
        in.Amount("UpgradeComponent", level.UpgradeComponent);
        in.Amount("UpgradeCostHeart", level.UpgradeCostHeart);
        in("BuffParameter1", level.BuffParameter1);
        in("BuffParameter2", level.BuffParameter2);
        in("BuffParameter3", level.BuffParameter3);
    }
}

// As in the shop, the old boxes stay until every row is read, and isUse is stored with the box
// instead of dropping the row.
void GoogleDataSync::ParseLootBoxDatabase(const Sheet& sheet) {
    ReplaceTable(database.data.lootBoxData.data, sheet, "uid", [](RowReader& in, auto& row) {
        in("isUse", row.isUse);
        in("uid", row.uid);
        in("rarity", row.rarity, RarityType::Type::common);
        in("BonusCardCount", row.BonusCardCount);
        in("BonusCommonChance", row.BonusCommonChance);
        in("BonusRareChance", row.BonusRareChance);
        in("BonusEpicChance", row.BonusEpicChance);
        in("NormalCommonMin", row.NormalCommonMin);
        in("NormalCommonMax", row.NormalCommonMax);
        in("NormalRareMin", row.NormalRareMin);
        in("NormalRareMax", row.NormalRareMax);
        in("NormalEpicMin", row.NormalEpicMin);
        in("NormalEpicMax", row.NormalEpicMax);
        in("HeartMin", row.HeartMin);
        in("HeartMax", row.HeartMax);
    });
}

// One row carries the ids for both stores, so an achievement is a single entry on either platform.
// The rows start at the first one with an Achievement.
void GoogleDataSync::ParseAchievementsDatabase(const Sheet& sheet) {
    ReplaceTable(database.data.achievements.achievementsDatas, sheet, "Achievement", [](RowReader& in, auto& row) {
        in("Achievement", row.Achievement);
        in("Amount", row.Amount);
        in("IOSAchievementId", row.IOSAchievementId);
        in("GooglePlayAchievementId", row.GooglePlayAchievementId);
    });
}

void GoogleDataSync::ParseEventAchievementsDatabase(const Sheet& sheet) {
    // USE serves twice: as the key it decides where the rows start, and its value is then stored
    // in each row.
    ReplaceTable(database.data.event_Achievements_Data.datas, sheet, "USE", [](RowReader& in, auto& row) {
        in("USE", row.USE);
        in("AchievementId", row.AchievementId);
        in("Lv", row.Lv);
        in("EventId", row.EventId);
        in("Group", row.Group);
        in("AchievementType", row.AchievementType, Event_Achievements_Data::EventType::vip_Visitor_Ride_Structure);
        in("Parameter1", row.Parameter1);
        in("Parameter2", row.Parameter2);
        // This requirement goes through StrictAmount, while the reward below uses the plain read
        // and the staff costs use Amount.
        in.StrictAmount("RequireAchievementAmount", row.RequireAchievementAmount);
        in("EventRewardAmount", row.EventRewardAmount);
    });
}

// EventShop comes before EventShopLevel in kSteps and each table is replaced on its own, so a
// failure in the second leaves the new shop beside the old levels.
void GoogleDataSync::ParseEventShopDatabase(const Sheet& sheet) {
    ReplaceTable(database.data.event_Shop_Data.datas, sheet, "USE", [](RowReader& in, auto& row) {
        in("USE", row.USE);
        in("EventId", row.EventId);
        in("RewardId", row.RewardId);
        in("Category", row.Category, Event_Shop_Data::Category::buffs);
    });
}

void GoogleDataSync::ParseEventShopLevelDatabase(const Sheet& sheet) {
    // The swap happens after the last row, so an exception never leaves a mix of old and new
    // levels in this table.
    ReplaceTable(database.data.event_Shop_Level_Data.datas, sheet, "USE", [](RowReader& in, auto& row) {
        in("USE", row.USE);
        in("Unique", row.Unique);
        in("EventRewardId", row.EventRewardId);
        in("RewardType", row.RewardType, Event_Shop_Level_Data::ShopRewardType::StructureGiveVipCoinBuff);
        in("RewardLevel", row.RewardLevel);
        in("RewardAmount", row.RewardAmount);
        in("RequireEventToken", row.RequireEventToken);
        in("RequireAd", row.RequireAd);
        // The condition and its parameter are stored as read; nothing is evaluated during the
        // import.
        in("LockCondition", row.LockCondition, Event_Shop_Level_Data::Condition::none);
        in("LockParam", row.LockParam);
    });
}

}  // namespace velmora

// The answers of the database that depend on the player's save.

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/host/Random.h"
#include "platform/text/Numbers.h"

namespace velmora {
namespace {

using Skill = StaffBuffType::Type;
using Investment = StructureInvestmentData::EffectType;

// A percent of zero or less returns the reward unchanged, so callers need no check of their own
// when no bonus applies.
SuperBigFloat RaisedBy(const SuperBigFloat& reward, float percent) {
    return percent > 0 ? reward.Plus(reward.Percent(percent)) : reward;
}

// The amount of the last level bought of an event-shop item; empty while there is none.
std::string_view BoughtAmount(int itemId) {
    // The returned view does not own its text, so use it before the inventory can change; the
    // callers here parse it at once.
    const auto* item = Saved().eventInventory.GetShopData(itemId);
    return item ? item->RewardAmount : std::string_view();
}

// Text that does not parse as a number leaves the reward unchanged.
SuperBigFloat WithEventBuff(const SuperBigFloat& reward, int itemId) {
    const auto amount = engine::ParseFloat(BoughtAmount(itemId));
    return amount ? RaisedBy(reward, *amount + 1) : reward;
}

// Searches without inserting, so asking about an unknown target leaves the map as it was. The
// fallback is the neutral value of the caller's arithmetic: 1 for factors, 0 for sums.
float AmountOr(const auto& amounts, std::string_view target, float fallback) {
    const auto found = amounts.find(target);
    return found != amounts.end() ? found->second : fallback;
}

}  // namespace

// Walks the design table, keeps the staff of this buff type that the player owns, and adds up the
// first parameter of each one's current level. Two owned members with 10 and 5 give 15. The result
// is unscaled; callers divide by 100 where they need a fraction.
float Database::SumStaffParameter(Skill type, std::string_view specificUID) const {
    const bool isForOneStructure = type == Skill::IncreaseSpecificStructuresTicketPricePercent ||
                                   type == Skill::SpecificStructuresUpgradeCostReduce;
    // Without this, an empty uid would match level rows whose BuffParameter2 is empty.
    if (isForOneStructure && specificUID.empty()) return 0;

    float sum = 0;
    const auto& roster = Saved().staffInventory.datas;
    for (const auto& staff : data.staffData) {
        if (staff->Buff_Type != type) continue;
        const auto owned =
            std::ranges::find_if(roster, [&](const auto& entry) { return entry->uid == staff->uniqueID; });
        if (owned == roster.end()) continue;
        const StaffData::Data& level = staff->GetCurrentLvData((*owned)->lv);
        // For the two kinds tied to one structure, the level's second parameter names that
        // structure. The other kinds ignore specificUID.
        if (!isForOneStructure || level.BuffParameter2 == specificUID) sum += level.GetBuffParameter1Float();
    }
    return sum;
}

float Database::GetCurrentStaffIdleEarnMinutesBonus() const {
    return SumStaffParameter(Skill::IdleEarnSecondsBonus);
}

SuperBigFloat Database::GetCurrentStaffIncreaseVideoRewardPercent(const SuperBigFloat& reward) const {
    return RaisedBy(reward, SumStaffParameter(Skill::IncreaseVideoRewardPercent));
}

// A bonus of 10 for all structures and 5 for this one gives 0.15. An empty uid leaves just the
// part for all structures.
float Database::GetCurrentStaffTicketPricePercentBonus(std::string_view specificUID) const {
    return (SumStaffParameter(Skill::IncreaseAllStructuresTicketPricePercent) +
            SumStaffParameter(Skill::IncreaseSpecificStructuresTicketPricePercent, specificUID)) /
           100;
}

float Database::GetCurrentStaffStructuresUpgradeCostReduce(std::string_view specificUID) const {
    return (SumStaffParameter(Skill::AllStructuresUpgradeCostReduce) +
            SumStaffParameter(Skill::SpecificStructuresUpgradeCostReduce, specificUID)) /
           100;
}

// The sum is added as a plain amount and not as a share of the reward: 30 with a sum of 10 gives
// 40. The clamp keeps a negative sum from shortening the duration.
float Database::GetCurrentStaffIncreaseFireworksDurationPercent(float reward) const {
    return reward + std::max(GetSecondCurrentStaffIncreaseFireworksDurationPercent(), 0.0f);
}

float Database::GetSecondCurrentStaffIncreaseFireworksDurationPercent() const {
    return SumStaffParameter(Skill::IncreaseFireworksDurationPercent);
}

// Here the sum is a share of the reward: 30 with a sum of 10 gives 33.
float Database::GetCurrentStaffIncreaseCoinBoosterDurationPercent(float reward) const {
    return reward + std::max(SumStaffParameter(Skill::IncreaseCoinBoosterDurationPercent), 0.0f) * reward / 100;
}

float Database::GetCurrentStaffCoinBonusPercentFromFloatingChest() const {
    return SumStaffParameter(Skill::IncreaseSoftCurrencyFromFloatingChestBoxPercent);
}

SuperBigFloat Database::GetCurrentStaffIncreaseSoftCurrencyFromFloatingChestBoxPercent(
    const SuperBigFloat& reward) const {
    return RaisedBy(reward, GetCurrentStaffCoinBonusPercentFromFloatingChest());
}

// Gives 0 unless the manager has the cost-lowering effect and still has time left. Effect_Percent
// is returned unscaled.
float Database::UpgradeCostReduceByManager(std::string_view uid) const {
    const auto manager = data.structureManagerData.GetData(uid);
    if (!manager || manager->effect_Type != StructureManagerData::Effect_Type::LowerUpgradeCost) return 0;
    return Saved().upgrade_Manager_Effect_Inventory.IsDurationOverZero(uid) ? manager->Effect_Percent : 0;
}

float Database::GetPermanentCoinBooster() const {
    // IsPermanent is a method, which FindRow compares with true as it would a field. Just the
    // first permanent booster in the table counts.
    const auto booster = FindRow(data.boosterData.data, &BoosterContentData::IsPermanent, true);
    return booster && Saved().coinBoosterInventory.GetData(booster->uniqueID) ? booster->data.Booster_Multiplier : 0;
}

// Multipliers of running boosters add up, so 2 and 3 give 5. A booster in cooldown is still held
// but adds nothing, and 0 means that none is running.
float Database::GetTimeBaseCoinBooster() const {
    float sum = 0;
    for (const auto& booster : data.boosterData.data) {
        if (booster->IsPermanent()) continue;
        const auto held = Saved().coinBoosterInventory.GetData(booster->uniqueID);
        if (held && !held->isCooldown) sum += booster->data.Booster_Multiplier;
    }
    return sum;
}

// Adds up the part of each multiplier above 1, so bought skins with 1.5 and 1.2 give 0.7, and no
// skins give 0 instead of 1. Being bought is enough; the skin's target structure is not looked at.
float Database::GetStructuresSkinTicketPriceMultiplier() const {
    float sum = 0;
    for (const auto& skin : data.structuresSkinsDatas) {
        if (skin->data.Effect_Type != SkinsEffectType::Type::TicketPrice) continue;
        if (Saved().skinsInventory.IsBoughtSkin(skin->uniqueID)) sum += skin->data.Effect_Multiplier - 1;
    }
    return sum;
}

SuperBigFloat Database::GetStructureGiveVipCoinBuff(const SuperBigFloat& reward) const {
    return WithEventBuff(reward, Event_Shop_Data::kVipCoinBuffId);
}

SuperBigFloat Database::GetStructureGiveEventTokenBuff(const SuperBigFloat& reward) const {
    return WithEventBuff(reward, Event_Shop_Data::kEventTokenBuffId);
}

// Gives 0 when nothing was bought or the amount does not parse as a whole number.
int Database::GetAdditionalVipGuest() const {
    return engine::ParseInt(BoughtAmount(Event_Shop_Data::kAdditionalVipGuestId)).value_or(0);
}

float Database::GetVipGiveStructureSpeedBuff() const {
    return engine::ParseFloat(BoughtAmount(Event_Shop_Data::kVipSpeedBuffId)).value_or(0);
}

// Rebuilds the totals from the ids in the save. Clearing first matters, because otherwise a second
// call would apply each investment twice.
void Database::RefreshInvestmentEffect() {
    incomeBoostAmount.clear();
    queueCapacityAmount.clear();
    rideCapacityAmount.clear();
    for (const std::string& id : Saved().inventorySaveStructures.investSaveData) {
        const auto row = FindRow(data.investmentData.data, &StructureInvestmentData::Data::Id, id);
        // An id in the save that the table does not have is skipped.
        if (!row) continue;
        const std::string& target = row->TargetStructure;
        switch (row->Type) {
            case Investment::IncomeBoost:
                // Income boosts multiply, so 1.5 and then 2 give 3. The right side is evaluated
                // before the index inserts a new entry, so the first boost starts from the
                // fallback 1 and not from a fresh 0.
                incomeBoostAmount[target] = AmountOr(incomeBoostAmount, target, 1) * row->EffectAmount;
                break;
            // Capacities add up, starting from the 0 that the index creates for a new target.
            case Investment::QueueCapacity: queueCapacityAmount[target] += row->EffectAmount; break;
            case Investment::RideCapacity: rideCapacityAmount[target] += row->EffectAmount; break;
        }
    }
}

// The factor for all structures and the structure's own multiply: 2 and 1.5 give 3. Without
// investments the result is 1.
float Database::GetIncomeBoostMultiplier(std::string_view uid) const {
    return AmountOr(incomeBoostAmount, StructureInvestmentData::kAllStructures, 1) *
           AmountOr(incomeBoostAmount, uid, 1);
}

float Database::GetInvestBoostPlus(Investment type, std::string_view uid) const {
    // Income boosts are factors, not additions, and are read through GetIncomeBoostMultiplier.
    if (type == Investment::IncomeBoost) return 0;
    const AmountByTarget& amounts = type == Investment::RideCapacity ? rideCapacityAmount : queueCapacityAmount;
    return AmountOr(amounts, StructureInvestmentData::kAllStructures, 0) + AmountOr(amounts, uid, 0);
}

std::string Database::GetStaffByRarity(RarityType::Type rarity) const {
    std::vector<std::string> uids;
    for (const auto& staff : data.staffData) {
        if (staff->rarity == rarity && staff->isUse && IsPremiumStaffAvailable(staff->uniqueID)) {
            uids.push_back(staff->uniqueID);
        }
    }
    // The empty check comes first, so Pick gets a list with at least one uid.
    return uids.empty() ? std::string() : engine::Random::Pick(uids);
}

// A member already owned stays available even when premium, so GetStaffByRarity can return one the
// player has.
bool Database::IsPremiumStaffAvailable(std::string_view uid) const {
    return Saved().staffInventory.GetData(uid) || !data.iapData.IsSpecificStaffPremium(uid);
}

}  // namespace velmora

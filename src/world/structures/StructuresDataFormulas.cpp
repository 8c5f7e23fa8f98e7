/*
 * Works out a structure's price, places and times from its level row plus the bonuses that apply
 * at the moment of asking. InitialLevel and Upgrade move levelIndex and then rebuild
 * allRewardAmount, the one stored result, which other structures read when pricing their own
 * tickets. Row turns a requested level into a level row, and MilestoneSum adds what the rows up to
 * it have granted. Both milestone scans stop at the first higher level, so rows must be in
 * ascending order. Skins, managers, investments and boosters are looked up afresh on each call, so
 * no refresh is needed when they change.
 */
#include "world/structures/StructuresData.h"

#include <cmath>

#include "core/Data.h"
#include "core/GameDataController.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/support/Utils.h"
#include "platform/scene/Log.h"

namespace velmora {
namespace {

using Reward = StructuresRewardType::Type;
using Investment = StructureInvestmentData::EffectType;
using ManagerEffect = StructureManagerData::Effect_Type;

StructuresData::Level LevelOf(StructuresData::PriceKind kind) {
    switch (kind) {
        case StructuresData::NEXT_TICKET_PRICE: return StructuresData::NEXT_LV;
        case StructuresData::LAST_TICKET_PRICE: return StructuresData::LAST_LV;
        // The raw price uses the current row as well; it differs only later, when the timed
        // boosters are skipped.
        default: return StructuresData::CURRENT_LV;
    }
}

float ChestBoost(const std::string& uid) {
    const auto boost = Saved().floatingChestBoxInventory.GetBoostTimeData(uid);
    const bool isRunning = boost.timestamp >= 1 && Utils::GetCurrentTimeSeconds() - boost.timestamp <= boost.duration;
    // A running boost below 1 is raised to 1, so a chest can never lower the price.
    return isRunning ? std::max(boost.effect, 1.0f) : 1;
}

int InvestedPlaces(Investment type, const std::string& uid) {
    // Fractions of a place are dropped: 2.8 gives 2.
    return static_cast<int>(std::floor(Design().GetInvestBoostPlus(type, uid)));
}

float RunningSkill(const StructuresData& structure, ManagerEffect effect) {
    if (!structure.IsManagerActive()) return 0;
    const auto manager = Design().data.structureManagerData.GetData(structure.uniqueID);
    // A manager has a single effect, so asking for the other kind gives 0 even while the skill
    // runs.
    return manager && manager->effect_Type == effect ? manager->Effect_Percent : 0;
}

bool IsOwned(const StructuresSkinsData& skin, SkinsEffectType::Type effect) {
    return !Tuning().isNotUseSkinBonus && skin.data.Effect_Type == effect &&
           Saved().skinsInventory.IsBoughtSkin(skin.uniqueID);
}

}  // namespace

void StructuresData::InitialLevel() {
    if (levels.empty()) {
        engine::Log::Error("{}: Level array is null", m_displayName());
    } else {
        const auto* saved = Saved().inventorySaveStructures.GetStructureSaveData(uniqueID);
        // Saved levels count from 1 and the index from 0. With five rows, a saved level of 9 is
        // clamped to 5 and gives index 4; a saved 0 gives index 0.
        levelIndex = std::clamp(saved ? saved->lv : 1, 1, static_cast<int>(levels.size())) - 1;
    }
    RefreshRewardAmount();
}

void StructuresData::Upgrade() {
    if (!GetNextLevel()) return;
    ++levelIndex;
    // The grants are rebuilt before the event, so listeners asking for prices already get those of
    // the new level.
    RefreshRewardAmount();
    onStructureLevelChanged(*this);
}

const StructureLevelData& StructuresData::Row(Level level) const {
    static const StructureLevelData kNoLevel;
    if (levels.empty()) return kNoLevel;
    if (level == LAST_LV) return levels.back();
    // Past the end the last row is used, so the next level of a finished structure is its current
    // one. Use GetNextLevel to tell the two apart.
    return levels[std::min(level == NEXT_LV ? levelIndex + 1 : levelIndex, levels.size() - 1)];
}

const StructureLevelData* StructuresData::GetNextLevel() const {
    return levelIndex + 1 < levels.size() ? &levels[levelIndex + 1] : nullptr;
}

SuperBigFloat StructuresData::LevelRewardTicketPrice(Level level) const {
    float multiplier = 1;
    for (const auto& granter : Design().data.structuresDatas) {
        // Grants from different structures multiply: 2 from one and 3 from another give 6. They
        // reflect the levels those structures have reached now, whichever row is asked for here.
        if (const float granted = granter->GetRewardAmount(uniqueID); granted > 0) multiplier *= granted;
    }
    return Row(level).ticketPrice.Multiply(multiplier > 0 ? multiplier : 1);
}

SuperBigFloat StructuresData::GetTicketPrice(PriceKind kind) const {
    const Database& design = Design();
    SuperBigFloat price = LevelRewardTicketPrice(LevelOf(kind));

    // These bonuses are added together before multiplying. A ticket of 100 with a permanent 0.5,
    // skins 0.2 and a manager 0.3 gives a factor of 2, so 200.
    const float summed = 1 + design.GetPermanentCoinBooster() + GetCurrentSkinTicketPriceMultiplier() +
                         GetCurrentManagerTicketPriceMultiplier();
    if (summed > 0) price = price.Multiply(summed);
    // The staff bonus is a share of the price so far: 0.1 on 200 makes 220. The factors below then
    // multiply that, so a timed booster of 2 gives 440.
    price.Add(price.Multiply(design.GetCurrentStaffTicketPricePercentBonus(uniqueID)));

    const float timedBoosters = kind == RAW_TICKET_PRICE ? 0 : design.GetTimeBaseCoinBooster();
    // A booster of 0 means none is running and must not wipe out the price.
    if (timedBoosters > 0) price = price.Multiply(timedBoosters);
    return price.Multiply(design.GetIncomeBoostMultiplier(uniqueID)).Multiply(ChestBoost(uniqueID));
}

int StructuresData::GetCapacity(Level level) const {
    return Row(level).capacity + static_cast<int>(MilestoneSum(level, Reward::Capacity, true)) +
           GetCurrentSkinCapacity() + InvestedPlaces(Investment::RideCapacity, uniqueID);
}

int StructuresData::GetQueueCount(Level level) const {
    return Row(level).queueCount + static_cast<int>(MilestoneSum(level, Reward::QueueCount, true)) +
           GetCurrentSkinQueueCount() + InvestedPlaces(Investment::QueueCapacity, uniqueID);
}

float StructuresData::GetDuration(Level level) const {
    // The percentages add up before they are applied: 10 and 15 off a 20 second run leave 15
    // seconds. A sum above 100 stops at 0 instead of going negative.
    return std::max(Row(level).duration * (1 - MilestoneSum(level, Reward::Duration) * 0.01f), 0.0f);
}

float StructuresData::GetUnloadTime(Level level) const {
    // A negative milestone amount shortens the unload time, but not below 0.
    return std::max(Row(level).unloadTime + MilestoneSum(level, Reward::UnloadFrequency), 0.0f);
}

float StructuresData::ConsumeCooldown() {
    return std::max(Tuning().structureConsumeCooldown, 0.0f);
}

float StructuresData::ReleaseCooldown() {
    return std::max(Tuning().structureReleaseCooldown, 0.0f);
}

float StructuresData::MilestoneSum(Level level, Reward type, bool wholeParts) const {
    const int reached = Row(level).thisLevel;
    float sum = 0;
    for (const StructureLevelData& row : levels) {
        if (row.thisLevel > reached) break;
        if (row.TargetRewardType != type) continue;
        // Places are cut to whole numbers row by row, not at the end: two milestones of 1.5 give 2
        // places, not 3.
        sum += wholeParts ? std::trunc(row.TargetRewardAmount) : row.TargetRewardAmount;
    }
    return sum;
}

void StructuresData::RefreshRewardAmount() {
    allRewardAmount.clear();
    const int reached = CurrentLevel().thisLevel;
    for (const StructureLevelData& row : levels) {
        if (row.thisLevel > reached) break;
        if (row.TargetRewardType != Reward::TicketPrice) continue;
        // Repeated milestones for the same target add up, so 2 and then 3 make a multiplier of 5,
        // not 6.
        allRewardAmount[row.TargetStructureId] += row.TargetRewardAmount;
    }
}

float StructuresData::GetRewardAmount(std::string_view targetUID) const {
    const auto found = allRewardAmount.find(targetUID);
    // The 0 means no grant, and callers must leave it out of a product.
    return found == allRewardAmount.end() ? 0 : found->second;
}

const StructureLevelData* StructuresData::NextMilestone() const {
    // Starts after the current row, whose milestone has already been granted.
    for (size_t i = levelIndex + 1; i < levels.size(); ++i) {
        if (levels[i].TargetRewardType != Reward::None) return &levels[i];
    }
    return nullptr;
}

int StructuresData::GetNextRewardAtLevel() const {
    const auto* next = NextMilestone();
    // With no milestone left, the last level serves as the goal for the progress bar.
    return next ? next->thisLevel : GetLastLevel().thisLevel;
}

Reward StructuresData::GetNextTargetLevelRewardType() const {
    const auto* next = NextMilestone();
    return next ? next->TargetRewardType : Reward::None;
}

float StructuresData::GetNextTargetLevelRewardAmount() const {
    const auto* next = NextMilestone();
    return next ? next->TargetRewardAmount : 0;
}

std::string StructuresData::GetNextTargetRewardStructureId() const {
    for (size_t i = levelIndex + 1; i < levels.size(); ++i) {
        // Passes over milestones of other kinds, so this row can lie beyond the one NextMilestone
        // finds.
        if (levels[i].TargetRewardType == Reward::TicketPrice) return levels[i].TargetStructureId;
    }
    return {};
}

int StructuresData::GetPreviousBoostLevel() const {
    // Relies on rows numbered from 1 without gaps, so that index thisLevel - 1 is the current row.
    // The current level therefore counts as the previous milestone if it is one, and the first row
    // is not examined.
    for (int i = CurrentLevel().thisLevel - 1; i >= 1; --i) {
        if (levels[i].TargetRewardType != Reward::None) return levels[i].thisLevel;
    }
    return 0;
}

float StructuresData::GetNextBoostLevelFillAmount() const {
    const int previous = GetPreviousBoostLevel();
    const int span = GetNextRewardAtLevel() - previous;
    // With milestones at 10 and 25, level 16 gives 6 / 15 = 0.4. A span of 0 arises when the last
    // level is itself a milestone and has been reached.
    return span > 0 ? static_cast<float>(CurrentLevel().thisLevel - previous) / static_cast<float>(span) : 0;
}

float StructuresData::GetCurrentSkinTicketPriceMultiplier() const {
    float sum = 0;
    for (const auto& skin : skinsDatas) {
        // Only the part above 1 is added, so owned skins of 1.2 and 1.5 contribute 0.7 to the sum
        // in GetTicketPrice.
        if (IsOwned(*skin, SkinsEffectType::Type::TicketPrice)) sum += skin->data.Effect_Multiplier - 1;
    }
    return sum;
}

int StructuresData::SkinPlaces(SkinsEffectType::Type type) const {
    int sum = 0;
    for (const auto& skin : skinsDatas) {
        // Quantities are cut to whole places skin by skin, and skins not marked as in use add
        // none.
        if (skin->data.isUse && IsOwned(*skin, type)) sum += static_cast<int>(skin->data.Effect_Qty);
    }
    return sum;
}

std::shared_ptr<StructuresSkinsData> StructuresData::GetSkinsDataByUID(std::string_view uid) const {
    return FindRow(skinsDatas, &ObjectData::uniqueID, uid);
}

std::shared_ptr<StructuresSkinsData> StructuresData::WornSkin() const {
    const auto chosen = GetSkinsDataByUID(Saved().inventorySaveStructures.GetSkin(uniqueID));
    // The result is null only when the structure has no skins at all, so callers must still check
    // it.
    return chosen || skinsDatas.empty() ? chosen : skinsDatas.front();
}

bool StructuresData::IsHadMoreThanOneSkins() const {
    return !isBridge && std::ranges::count_if(skinsDatas, [](const auto& skin) { return skin->data.isUse; }) > 1;
}

bool StructuresData::IsManagerActive() const {
    return Saved().upgrade_Manager_Effect_Inventory.IsDurationOverZero(uniqueID);
}

float StructuresData::GetCurrentManagerTicketPriceMultiplier() const {
    return RunningSkill(*this, ManagerEffect::IncreaseTicketPrice);
}

float StructuresData::GetCurrentManagerSpeedBonus() const {
    return RunningSkill(*this, ManagerEffect::IncreaseStructureSpeed);
}

bool StructuresData::IsFree() const {
    const auto condition = Design().data.conditionData.GetData(uniqueID);
    return condition && condition->Is_Free;
}

bool StructuresData::IsPurchasable() const {
    if (isAd || isBridge || isNotShowOnUpgradePanel || IsFree()) return false;
    const auto condition = Design().data.conditionData.GetData(uniqueID);
    // A structure that comes with another is not bought on its own.
    if (condition && !condition->With_Structures.empty()) return false;
    return GameDataController::Instance->IsWorldHadUID(uniqueID);
}

}  // namespace velmora

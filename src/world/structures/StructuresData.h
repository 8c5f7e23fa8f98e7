#pragma once

#include <map>

#include "core/design/ObjectData.h"
#include "platform/scene/Event.h"
#include "progression/skins/StructuresSkinsData.h"
#include "world/structures/StructureLevelData.h"

namespace velmora {

// The design row of one ride, pier, bridge or facility, with the level it has reached. It answers every number the
// structure runs on, bonuses included, and caches none of them. The level mirrors the save and is not saved itself.
class StructuresData : public ObjectData {
public:
    // The raw price leaves out the timed coin boosters. At the last level, "next" means the current one.
    enum PriceKind { TICKET_PRICE, RAW_TICKET_PRICE, NEXT_TICKET_PRICE, LAST_TICKET_PRICE };
    enum Level { CURRENT_LV, NEXT_LV, LAST_LV };

    static inline engine::Event<StructuresData&> onStructureLevelChanged;
    static inline engine::Event<const std::string&> onUnlock, onUnlockAchievementsCheck;

    std::string iconSquare;
    bool isNotShowOnUpgradePanel = false;
    std::vector<StructureLevelData> levels;
    bool isMonorail = false;
    bool isPier = false;
    bool isBridge = false;
    bool isAd = false;
    std::string sharedSkinsUID;  // the structure whose skins this one shares, if any

    // Linked by Database::Link. The first skin is the default.
    Rows<StructuresSkinsData> skinsDatas;
    std::shared_ptr<StructuresData> shared_skinsDatas;

    void Fields(engine::Record& r);

    // Takes the level from the save; an unbuilt structure stands at its first row.
    void InitialLevel();
    // The caller has paid, and has the structure save the new level.
    void Upgrade();
    void Unlock() const { onUnlock(uniqueID); }
    void ReSyncUnlock() const { onUnlockAchievementsCheck(uniqueID); }

    const StructureLevelData& CurrentLevel() const { return Row(CURRENT_LV); }
    const StructureLevelData* GetNextLevel() const;  // null at the last level
    const StructureLevelData& GetLastLevel() const { return Row(LAST_LV); }

    SuperBigFloat GetTicketPrice(PriceKind kind) const;
    // The row's ticket times the milestones that any structure has granted this one.
    SuperBigFloat LevelRewardTicketPrice(Level level) const;
    int GetCapacity(Level level) const;
    int GetQueueCount(Level level) const;
    float GetDuration(Level level) const;
    float GetUnloadTime(Level level) const;

    // What applies now. A free structure is sized by its last row.
    SuperBigFloat TicketPrice() const { return GetTicketPrice(TICKET_PRICE); }
    SuperBigFloat RawTicketPrice() const { return GetTicketPrice(RAW_TICKET_PRICE); }
    int Capacity() const { return GetCapacity(IsFree() ? LAST_LV : CURRENT_LV); }
    int QueueCount() const { return GetQueueCount(IsFree() ? LAST_LV : CURRENT_LV); }
    float Duration() const { return GetDuration(CURRENT_LV); }
    float UnloadTime() const { return GetUnloadTime(CURRENT_LV); }
    static float ConsumeCooldown();
    static float ReleaseCooldown();

    bool IsMaxOutTicketPrice() const { return TicketPrice() >= GetTicketPrice(LAST_TICKET_PRICE); }
    bool IsMaxOutCapacity() const { return Capacity() == GetCapacity(LAST_LV); }
    bool IsMaxOutQueueCount() const { return QueueCount() == GetQueueCount(LAST_LV); }
    bool IsMaxOutDuration() const { return Duration() == GetDuration(LAST_LV); }
    bool IsMaxOutUnloadTime() const { return UnloadTime() == GetUnloadTime(LAST_LV); }

    // Milestones.
    // The ticket multiplier that this structure grants to `targetUID`; 0 for none.
    float GetRewardAmount(std::string_view targetUID) const;
    int GetNextRewardAtLevel() const;
    StructuresRewardType::Type GetNextTargetLevelRewardType() const;
    float GetNextTargetLevelRewardAmount() const;
    std::string GetNextTargetRewardStructureId() const;
    int GetPreviousBoostLevel() const;
    float GetNextBoostLevelFillAmount() const;

    // Owned skins count whether or not they are worn.
    float GetCurrentSkinTicketPriceMultiplier() const;
    int GetCurrentSkinCapacity() const { return SkinPlaces(SkinsEffectType::Type::Capacity); }
    int GetCurrentSkinQueueCount() const { return SkinPlaces(SkinsEffectType::Type::Queue); }
    std::shared_ptr<StructuresSkinsData> GetSkinsDataByUID(std::string_view uid) const;
    // The saved choice, or the first skin when there is none or it is unknown.
    std::shared_ptr<StructuresSkinsData> WornSkin() const;
    bool IsHadMoreThanOneSkins() const;

    // The manager's skill, while it runs.
    bool IsManagerActive() const;
    float GetCurrentManagerTicketPriceMultiplier() const;
    float GetCurrentManagerSpeedBonus() const;

    bool IsFree() const;
    bool IsPurchasable() const;
    bool IsHardCurrencyCost() const { return GetLastLevel().upgradeCostHardCurrency.IsGreater(0); }
    bool IsCapacityGreaterThanQueueCount() const { return Capacity() > QueueCount(); }

private:
    const StructureLevelData& Row(Level level) const;
    const StructureLevelData* NextMilestone() const;
    // The amounts of the milestones of one kind up to and including a level.
    float MilestoneSum(Level level, StructuresRewardType::Type type, bool wholeParts = false) const;
    int SkinPlaces(SkinsEffectType::Type type) const;
    void RefreshRewardAmount();

    size_t levelIndex = 0;
    std::map<std::string, float, std::less<>> allRewardAmount;
};

}  // namespace velmora

/*
 * Reads a staff member's level rows: the buff parameters as numbers, the row one level up and the
 * wait between taps. Levels are zero-based indexes into datas, and the lookups check them, so an
 * empty table or an odd saved level never indexes outside it.
 */
#include "core/design/StaffData.h"

#include "core/design/EnumNames.h"
#include "platform/storage/Record.h"
#include "platform/text/Numbers.h"
#include "platform/text/Terms.h"

namespace velmora {

float StaffData::Data::GetBuffParameter1Float() const {
    return engine::ParseFloat(BuffParameter1).value_or(0);
}

float StaffData::Data::GetBuffParameter2Float() const {
    return engine::ParseFloat(BuffParameter2).value_or(0);
}

float StaffData::Data::GetBuffParameter3Float() const {
    return engine::ParseFloat(BuffParameter3).value_or(0);
}

int StaffData::Data::GetBuffParameter1Int() const {
    return engine::ParseInt(BuffParameter1).value_or(0);
}

int StaffData::Data::GetBuffParameter2Int() const {
    return engine::ParseInt(BuffParameter2).value_or(0);
}

int StaffData::Data::GetBuffParameter3Int() const {
    return engine::ParseInt(BuffParameter3).value_or(0);
}

const StaffData::Data& StaffData::GetCurrentLvData(int currentLv) const {
    // Static, so the returned reference outlives the call.
    static const Data kBlank;
    if (datas.empty()) return kBlank;
    return datas[currentLv >= 0 && currentLv < std::ssize(datas) ? currentLv : 0];
}

const StaffData::Data* StaffData::GetNextLvData(int currentLv) const {
    // With three rows, level 1 gives row 2 and level 2 gives null; -1 gives row 0. The pointer
    // goes stale once datas changes.
    return currentLv < -1 || IsMaxLv(currentLv) ? nullptr : &datas[currentLv + 1];
}

bool StaffData::IsMaxLv(int currentLv) const {
    // std::ssize is signed, so an empty table has -1 as its top level instead of a wrapped, huge
    // number.
    return currentLv >= std::ssize(datas) - 1;
}

float StaffData::GetCurrentCooldown(int currentLv) const {
    using enum StaffBuffType::Type;
    const Data& level = GetCurrentLvData(currentLv);
    // These two skills keep the boost's length in P2, which moves their cooldown to P3.
    const bool givesBoost =
        Buff_Type == TapToGiveCoinBoosterPeriodOfTime || Buff_Type == TapToGiveFireworksPeriodOfTime;
    return givesBoost ? level.GetBuffParameter3Float() : level.GetBuffParameter2Float();
}

std::string StaffData::m_Buff_Description() const {
    return engine::Term(fmt::format("STAFF_SKILL_{}", NameOf(Buff_Type)));
}

void StaffData::Data::Fields(engine::Record& r) {
    r("Level", Level);
    r("UpgradeComponent", UpgradeComponent);
    r("UpgradeCostHeart", UpgradeCostHeart);
    r("BuffParameter1", BuffParameter1);
    r("BuffParameter2", BuffParameter2);
    r("BuffParameter3", BuffParameter3);
}

void StaffData::Fields(engine::Record& r) {
    ObjectData::Fields(r);
    r("isUse", isUse);
    r("rarity", rarity);
    r("Buff_Type", Buff_Type);
    r("datas", datas);
}

}  // namespace velmora

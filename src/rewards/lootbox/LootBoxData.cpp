/*
 * Gives a loot box its display texts and names its fields for the record. The texts are looked up
 * by uid, so a uid of "BOX_A" needs the terms "BOX_A_NAME" and "BOX_A_DESC", and changing a uid
 * means changing its terms as well.
 */
#include "rewards/lootbox/LootBoxData.h"

#include "platform/storage/Record.h"
#include "platform/text/Terms.h"

namespace velmora {

std::string LootBoxData::Data::m_name() const {
    return engine::Term(uid + "_NAME");
}

std::string LootBoxData::Data::m_Description() const {
    return engine::Term(uid + "_DESC");
}

void LootBoxData::Data::Fields(engine::Record& r) {
    r("isUse", isUse);
    r("rarity", rarity);
    r("uid", uid);
    r("BonusCardCount", BonusCardCount);
    r("BonusCommonChance", BonusCommonChance);
    r("BonusRareChance", BonusRareChance);
    r("BonusEpicChance", BonusEpicChance);
    r("NormalCommonMin", NormalCommonMin);
    r("NormalCommonMax", NormalCommonMax);
    r("NormalRareMin", NormalRareMin);
    r("NormalRareMax", NormalRareMax);
    r("NormalEpicMin", NormalEpicMin);
    r("NormalEpicMax", NormalEpicMax);
    r("HeartMin", HeartMin);
    r("HeartMax", HeartMax);
}

void LootBoxData::Fields(engine::Record& r) {
    r("data", data);
}

}  // namespace velmora

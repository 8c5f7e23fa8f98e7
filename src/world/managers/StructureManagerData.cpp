/*
 * Maps the manager rows to records and builds the text key of a skill's description.
 */
#include "world/managers/StructureManagerData.h"

#include "platform/storage/Record.h"

namespace velmora {

std::string StructureManagerData::Data::activeDescKey() const {
    // Only the speed skill has variants: with a DescVariantId of 2 its key ends in _2, while the
    // other kinds end in _0 whatever their id.
    const int variant = effect_Type == Effect_Type::IncreaseStructureSpeed ? DescVariantId : 0;
    return fmt::format("Structures/manager_skill_speed_{}", variant);
}

void StructureManagerData::Data::Fields(engine::Record& r) {
    r("UID", UID);
    r("DescVariantId", DescVariantId);
    r("Soft_Currency_Required", Soft_Currency_Required);
    r("Duration", Duration);
    r("Cooldown", Cooldown);
    r("effect_Type", effect_Type);
    r("Effect_Percent", Effect_Percent);
    r("Description", Description);
}

void StructureManagerData::Fields(engine::Record& r) {
    r("datas", datas);
}

}  // namespace velmora

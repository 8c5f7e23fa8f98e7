/*
 * Describes an investment row to a record field by field, cost and tier included, and the whole
 * table as one list under "data".
 */
#include "progression/investments/StructureInvestmentData.h"

#include "platform/storage/Record.h"

namespace velmora {

void StructureInvestmentData::Data::Fields(engine::Record& r) {
    r("Id", Id);
    r("TargetStructure", TargetStructure);
    r("EffectAmount", EffectAmount);
    r("Type", Type);
    r("Tier", Tier);
    r("DescriptionKey", DescriptionKey);
    r("Cost", Cost);
}

void StructureInvestmentData::Fields(engine::Record& r) {
    r("data", data);
}

}  // namespace velmora

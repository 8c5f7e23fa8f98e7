/*
 * Works out how long a booster lasts and names the fields under which booster rows are recorded.
 */
#include "rewards/boosters/BoosterData.h"

#include "platform/storage/Record.h"

namespace velmora {

// The free duration wins when it is above 0. A free 0 with an ordinary 300 gives 300 seconds, and
// two zeros give kPermanent, which is -1.
float BoosterContentData::GetDuration() const {
    if (data.Booster_Duration_Free > 0) return data.Booster_Duration_Free;
    return data.Booster_Duration > 0 ? data.Booster_Duration : kPermanent;
}

void BoosterContentData::Data::Fields(engine::Record& r) {
    r("Booster_UID", Booster_UID);
    r("Booster_Type", Booster_Type);
    r("Booster_Multiplier_Free", Booster_Multiplier_Free);
    r("Booster_Duration_Free", Booster_Duration_Free);
    r("Booster_CoolDown_Free", Booster_CoolDown_Free);
    r("Booster_Multiplier", Booster_Multiplier);
    r("Booster_Duration", Booster_Duration);
    r("Booster_CoolDown", Booster_CoolDown);
}

void BoosterContentData::Fields(engine::Record& r) {
    ObjectData::Fields(r);
    r("data", data);
}

void BoosterData::Fields(engine::Record& r) {
    r("data", data);
}

}  // namespace velmora

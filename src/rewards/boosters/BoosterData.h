#pragma once

#include "core/design/ObjectData.h"

namespace velmora {

// One booster: coin boosters have "BC" in their uid, speed boosters "BS". With both durations at 0 it is permanent.
struct BoosterContentData : ObjectData {
    static constexpr float kPermanent = -1;

    struct Data {
        enum class BoosterType { Coin, Speed };

        std::string Booster_UID;
        BoosterType Booster_Type = BoosterType::Coin;
        float Booster_Multiplier_Free = 0;
        float Booster_Duration_Free = 0;
        float Booster_CoolDown_Free = 0;
        float Booster_Multiplier = 0;
        float Booster_Duration = 0;
        float Booster_CoolDown = 0;

        void Fields(engine::Record& r);
    };

    Data data;

    // Seconds, or kPermanent.
    float GetDuration() const;
    bool IsPermanent() const { return GetDuration() == kPermanent; }

    void Fields(engine::Record& r);
};

// Every booster, in the order of the booster window.
struct BoosterData {
    Rows<BoosterContentData> data;

    std::shared_ptr<BoosterContentData> GetData(std::string_view uid) const {
        return FindRow(data, &ObjectData::uniqueID, uid);
    }

    void Fields(engine::Record& r);
};

}  // namespace velmora

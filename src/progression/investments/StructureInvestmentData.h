#pragma once

#include <cstdint>

#include "core/design/ObjectData.h"
#include "core/numbers/SuperBigFloat.h"

namespace velmora {

// One-time purchases that raise the income, queue or seats of one structure or of all. Rows with the same target and
// type are tiers, offered one after the other.
struct StructureInvestmentData {
    static constexpr std::string_view kAllStructures = "All";

    enum class EffectType : std::uint8_t { IncomeBoost, QueueCapacity, RideCapacity };

    struct Data {
        std::string Id;
        std::string TargetStructure;  // a structure's uid, or kAllStructures
        float EffectAmount = 0;       // a factor for income, otherwise the places added
        EffectType Type = EffectType::IncomeBoost;
        int Tier = 0;
        std::string DescriptionKey;
        SuperBigFloat Cost;

        void Fields(engine::Record& r);
    };

    Rows<Data> data;

    void Fields(engine::Record& r);
};

}  // namespace velmora

#pragma once

#include <string>

#include "core/numbers/SuperBigFloat.h"

namespace engine {
class Record;
}

namespace velmora {

// What reaching a milestone level gives.
struct StructuresRewardType {
    enum class Type {
        None,
        TicketPrice,      // multiplies the ticket of TargetStructureId
        HardCurrency,     // gems, once
        Capacity,         // seats
        Duration,         // percent off the run time
        QueueCount,       // queue places
        UnloadFrequency,  // seconds added to the unload time
    };
};

// One level of a structure. The first row's price is the price of building it.
struct StructureLevelData {
    int thisLevel = 0;
    SuperBigFloat upgradeCostSoftCurrency;
    SuperBigFloat upgradeCostHardCurrency;
    SuperBigFloat ticketPrice;
    float BoosterAdj = 0;
    int capacity = 0;
    float duration = 0;
    int queueCount = 0;
    float unloadTime = 0;
    StructuresRewardType::Type TargetRewardType = StructuresRewardType::Type::None;
    float TargetRewardAmount = 0;
    std::string TargetStructureId;

    std::string Label() const { return "Level " + std::to_string(thisLevel); }

    void Fields(engine::Record& r);
};

}  // namespace velmora

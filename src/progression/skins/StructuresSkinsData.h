#pragma once

#include "core/design/ObjectData.h"

namespace velmora {

// Which of a ride's numbers a skin raises while it is owned.
struct SkinsEffectType {
    enum class Type { None, Capacity, TicketPrice, Duration, Queue };
};

// One look of a structure or of the islands. Its uid is also the key of its model.
struct StructuresSkinsData : ObjectData {
    struct Data {
        bool isUse = false;
        bool isHide_For_Event = false;  // only a live event hands it out
        std::string Target_Structure;   // empty for an island skin
        SkinsEffectType::Type Effect_Type = SkinsEffectType::Type::None;
        float Effect_Qty = 0;
        float Effect_Multiplier = 0;
        int Unlock_At_Lv = 0;  // above 0: not owned from the start
        float Price = 0;       // gems
        bool isCandy = false;
        bool isReplaceBase = false;

        void Fields(engine::Record& r);
    };

    std::string iconSquare;
    Data data;
    bool isForceUseAndFree = false;

    void Fields(engine::Record& r);
};

}  // namespace velmora

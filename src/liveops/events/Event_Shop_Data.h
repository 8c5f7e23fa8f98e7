#pragma once

#include "core/design/ObjectData.h"

namespace velmora {

// The items of the event shop, in the order shown. Prices and rewards are in Event_Shop_Level_Data.
struct Event_Shop_Data {
    // The ids that the game's rules read.
    static constexpr int kVipCoinBuffId = 1;
    static constexpr int kEventTokenBuffId = 2;
    static constexpr int kAdditionalVipGuestId = 3;
    static constexpr int kVipSpeedBuffId = 4;
    static constexpr int kVideoItemId = 100;

    enum class Category { popular, buffs, consumable, skins };

    struct Data {
        bool USE = false;
        int EventId = 0;
        int RewardId = 0;
        Event_Shop_Data::Category Category = Event_Shop_Data::Category::popular;

        void Fields(engine::Record& r);
    };

    Rows<Data> datas;

    void Fields(engine::Record& r);
};

}  // namespace velmora

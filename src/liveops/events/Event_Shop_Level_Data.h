#pragma once

#include "core/design/ObjectData.h"

namespace velmora {

// The levels of the event shop's items: each purchase of an item buys its next level.
struct Event_Shop_Level_Data {
    enum class Condition { prestige, none };
    enum class ShopRewardType {
        StructureGiveVipCoinBuff,
        StructureGiveEventTokenBuff,
        AdditionalVipGuest,
        VipGiveStructureSpeedBuff,
        EventToken,
        Gem,
        Booster,
        StructureSkins,
    };

    struct Data {
        bool USE = false;
        int Unique = 0;
        int EventRewardId = 0;
        ShopRewardType RewardType = ShopRewardType::StructureGiveVipCoinBuff;
        int RewardLevel = 0;
        std::string RewardAmount;  // a number, or the uid of a booster or skin
        int RequireEventToken = 0;
        bool RequireAd = false;
        Condition LockCondition = Condition::none;
        int LockParam = 0;

        void Fields(engine::Record& r);
    };

    Rows<Data> datas;

    std::shared_ptr<Data> GetData(int id, int lv) const;
    std::shared_ptr<Data> GetLastLvData(int id) const;

    void Fields(engine::Record& r);
};

}  // namespace velmora

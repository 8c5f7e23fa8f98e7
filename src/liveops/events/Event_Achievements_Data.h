#pragma once

#include "core/design/ObjectData.h"
#include "core/numbers/SuperBigFloat.h"

namespace velmora {

// The daily achievements of a live event. Each group shows one of its rows at a time.
struct Event_Achievements_Data {
    enum class EventType {
        vip_Visitor_Ride_Structure,
        vip_Coin_Collect_Structure,
        vip_Visitor_Ride_General_InRow,
        vip_Emoji_Click,
    };

    struct Data {
        bool USE = false;
        int AchievementId = 0;
        int Lv = 0;
        int EventId = 0;
        int Group = 0;
        EventType AchievementType = EventType::vip_Visitor_Ride_Structure;
        std::string Parameter1;  // rides in a row
        std::string Parameter2;  // the ride that counts (empty: any)
        SuperBigFloat RequireAchievementAmount;
        int EventRewardAmount = 0;

        void Fields(engine::Record& r);
    };

    Rows<Data> datas;

    std::shared_ptr<Data> GetData(int group, int lv) const;

    void Fields(engine::Record& r);
};

}  // namespace velmora

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Event.h"

namespace engine {
class Record;
}

namespace velmora {

// The daily deals bought. Each pays once and then waits a day; a wait stops at 0, so missed days do not pile up.
// A deal leaves the list with its last payout.
struct DailyRewardInventory {
    struct DailyRewardInventoryData {
        std::string uid;
        int day = 0;              // payouts collected
        int maxDay = 0;           // payouts bought
        float timeToCollect = 0;  // seconds; 0 is due

        void Fields(engine::Record& r);
    };

    // A deal's uid and the seconds until its next payout.
    static inline engine::Event<const std::string&, float> onTimeCount;

    std::vector<DailyRewardInventoryData> data;

    void AddDailyReward(const std::string& uid, int day);
    // Advances every wait by `timePass` seconds, or by one second when that is not above 0.
    void Update(float timePass);
    void Collected(std::span<const std::string> uids);

    DailyRewardInventoryData* GetData(std::string_view uid);
    bool IsHadDailyRewardToCollectToday() const;
    std::vector<std::string> GetCollectableDailyRewardsUID() const;

    void Fields(engine::Record& r);
};

}  // namespace velmora

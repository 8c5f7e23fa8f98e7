#pragma once

#include <string>
#include <vector>

#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Event.h"

namespace engine {
class Record;
}

namespace velmora {

// The event pass in the save: the progress of its achievements and the levels bought in its shop.
// Claimed achievements leave at the daily reset; shop rows stay across events.
struct Event_Inventory {
    // A row of either list. Achievement rows have `id` -1; shop rows use only `id`, `lv`, `isClaim` and `RewardAmount`.
    struct Data {
        int groupId = 0;
        int id = 0;
        int eventId = 0;
        SuperBigFloat progress;
        int lv = 0;
        bool isClaim = false;
        std::string RewardAmount;
        bool isComplete = false;

        void Fields(engine::Record& r);
    };

    static inline engine::Event<const Data&> onAchievementAdd;
    static inline engine::Event<const Data&> onAchievementComplete;

    int day = 0;  // UTC day of the month of the last daily reset
    std::vector<Data> achievementsDatas;
    std::vector<Data> shopDatas;

    Data* GetAchievementsData(int groupId, int eventId);
    void UpdateAchievementsProgress(int groupId, int lv, int eventId, const SuperBigFloat& progress);
    void Complete(int groupId, int lv, int eventId);
    void ClaimAchievements(int groupId, int eventId);

    Data* GetShopData(int id);
    void ClaimShop(int id, const std::string& rewardAmount);
    void ResetShop(int adsID);

    // True when the day of the month has changed, and the claimed achievements were therefore dropped.
    bool ResetDaily();

    void Fields(engine::Record& r);
};

}  // namespace velmora

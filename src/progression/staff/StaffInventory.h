#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Event.h"

namespace engine {
class Record;
}

namespace velmora {

// The staff members that the player owns, in the order they joined. Ownership is for good.
// Entries are shared with the figures in the park and the windows that show them.
struct StaffInventory {
    struct Data {
        std::string uid;
        int lv = 0;  // index into the member's level rows
        bool isReadyToTap = false;
        float timer = 0;  // seconds until the next tap reward

        void Fields(engine::Record& r);
    };

    static inline engine::Event<const std::string&> onUnlocked;
    // The member's uid and its new level index.
    static inline engine::Event<const std::string&, int> onLevelUp;

    std::vector<std::shared_ptr<Data>> datas;

    std::shared_ptr<Data> GetData(std::string_view uid) const;
    bool IsBuffUnlocked(std::string_view uid) const;

    // A member who is already owned keeps its level.
    void Add(const std::string& uid, int lv);
    void IncreaseLv(std::string_view uid);
    void IncreaseLvAll();
    void OfflineSecPass(float sec);

    void Fields(engine::Record& r);
};

}  // namespace velmora

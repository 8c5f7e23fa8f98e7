#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Event.h"

namespace engine {
class Record;
}

namespace velmora {

// The skill timers of the managers, one row per structure whose skill was ever started.
// Both timers run down from the skill's start and stop at 0.
struct Structure_Manager_Effect_Inventory {
    struct Data {
        std::string uid;
        float duration = 0;  // seconds the skill still lasts
        float cooldown = 0;  // seconds until it may start again

        void TimePass(float second);

        void Fields(engine::Record& r);
    };

    // A structure's row was set, or time passed on it.
    static inline engine::Event<const std::string&> onValueChange;

    std::vector<Data> datas;

    void Add(const std::string& uid, float duration, float cooldown);
    void TimePass(float second);

    Data* GetData(std::string_view uid);
    float GetDuration(std::string_view uid) const;
    bool IsDurationOverZero(std::string_view uid) const;
    bool IsCooldownOverZero(std::string_view uid) const;

    void Fields(engine::Record& r);
};

}  // namespace velmora

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Record;
}

namespace velmora {

// When each structure last changed level and when the last manager was hired, in Unix seconds, so that analytics can
// report the time between such steps across runs.
struct AnalyticsSaveData {
    struct UnlockData {
        std::string UID;
        int currentLevel = 0;
        std::int64_t timeStamp = 0;

        void Fields(engine::Record& r);
    };

    std::vector<UnlockData> unlockData;
    std::int64_t unlockManagerTimestamp = 0;

    UnlockData* FindUnlockData(std::string_view uid);
    void AddUnlockData(const std::string& uid, int lv, std::int64_t stamp);

    void Fields(engine::Record& r);
};

}  // namespace velmora

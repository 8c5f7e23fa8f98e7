#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Record;
}

namespace velmora {

// What the floating chest remembers: the chests held, the rides picked in this cycle, and the ticket boosts it gave.
// A boost runs on the wall clock, and a new one for the same ride replaces it.
struct Floating_Chest_Box_Inventory {
    struct Data {
        int worldIndex = 0;
        int index = 0;

        bool operator==(const Data&) const = default;
        void Fields(engine::Record& r);
    };

    struct BoostTimeData {
        std::string uid;
        float effect = 0;            // ticket price factor
        int duration = 0;            // seconds
        std::int64_t timestamp = 0;  // Unix seconds of the start

        void Fields(engine::Record& r);
    };

    bool isFirstTimeGet = false;
    std::vector<Data> data;
    std::vector<std::string> boostGained;
    std::vector<BoostTimeData> boostTime;

    void StartBoost(const std::string& uid, float eff, int dur);
    // An empty record for a ride that was never boosted.
    BoostTimeData GetBoostTimeData(std::string_view uid) const;

    void AddBoostStructure(std::string_view uid);
    bool HasStructureBoosted(std::string_view uid) const;
    void ClearBoostStructure() { boostGained.clear(); }

    void Add(int worldIndex, int index);
    void Remove(int worldIndex, int index);
    void RemoveAll(int worldIndex);
    bool IsHadBox(int worldIndex, int index) const;

    void Fields(engine::Record& r);
};

}  // namespace velmora

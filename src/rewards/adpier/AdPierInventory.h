#pragma once

#include <cstdint>

namespace engine {
class Record;
}

namespace velmora {

// The ad pier's boost: the guests that videos have bought, and when the first of those videos ended.
// Later videos add guests but never lengthen the boost.
struct AdPierInventory {
    struct Data {
        std::int64_t timestamp = 0;  // Unix seconds
        int count = 0;

        void Fields(engine::Record& r);
    };

    Data data;

    void AddVisitors(int count);
    void Reset() { data = {}; }
    std::int64_t GetTime() const { return data.timestamp; }
    int GetVisitorCount() const { return data.count; }

    void Fields(engine::Record& r);
};

}  // namespace velmora

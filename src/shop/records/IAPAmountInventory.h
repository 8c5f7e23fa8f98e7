#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Record;
}

namespace velmora {

// The purchases left of each limited product before its cooldown starts. A product without a limit has no entry.
struct IAPAmountInventory {
    struct Data {
        std::string uid;
        int amount = 0;

        void Fields(engine::Record& r);
    };

    std::vector<Data> datas;

    Data* GetData(std::string_view uid);
    // Adds to the count when `isPlus`, else sets it.
    void Add(const std::string& uid, int amount, bool isPlus);

    void Fields(engine::Record& r);
};

}  // namespace velmora

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/SuperBigFloat.h"

namespace engine {
class Record;
}

namespace velmora {

// The cards held of each staff member and not yet spent on a level.
struct StaffCardInventory {
    struct Data {
        std::string uid;
        SuperBigFloat amount;

        void Fields(engine::Record& r);
    };

    std::vector<Data> datas;

    Data* GetData(std::string_view uid);
    void Add(const std::string& uid, float amount);
    // Has no floor: callers check the count first.
    void Del(std::string_view uid, const SuperBigFloat& amount);
    void Remove(std::string_view uid);

    void Fields(engine::Record& r);
};

}  // namespace velmora

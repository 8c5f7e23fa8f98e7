#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Record;
}

namespace velmora {

// The structures whose manager is hired, each once. A hire is for good.
struct Structure_Manager_Inventory {
    struct Data {
        std::string uid;

        void Fields(engine::Record& r);
    };

    std::vector<Data> datas;

    bool IsBought(std::string_view uid) const;
    void Bought(const std::string& uid);

    void Fields(engine::Record& r);
};

}  // namespace velmora

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Record;
}

namespace velmora {

// The one-time products that the player owns, by catalogue uid. The shop no longer offers them.
struct IAPBundleBoughtInventory {
    struct IAPBundleBoughtInventoryData {
        std::string uid;

        void Fields(engine::Record& r);
    };

    std::vector<IAPBundleBoughtInventoryData> data;

    bool IsBoughtBundle(std::string_view uid) const;
    void AddBoughtBundle(const std::string& uid);

    void Fields(engine::Record& r);
};

}  // namespace velmora

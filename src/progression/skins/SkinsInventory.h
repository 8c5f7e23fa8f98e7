#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Record;
}

namespace velmora {

// Which skins the player has. A skin without a record is locked; with one it can be bought, or is owned.
// Records not yet seen make up the badge on the skin button.
struct SkinsInventory {
    struct Data {
        std::string uid;
        bool isBought = false;
        bool isSeen = false;

        void Fields(engine::Record& r);
    };

    std::vector<Data> m_skin;

    void UnlockSkin(const std::string& uid, bool isSeen);
    // A skin that was locked until now is a gift, and stays new on the badge.
    void BoughtSkin(const std::string& uid);
    void SeenSkin(std::string_view uid);
    void SeenSkin(std::span<const std::string> uids);
    // The first record stays, bought or not.
    void ClearUnBoughtSkin();

    bool IsHadSkin(std::string_view uid) const;
    bool IsBoughtSkin(std::string_view uid) const;
    bool IsAllSeen(std::span<const std::string> uids) const;
    int GetUnseenCount() const;

    void Fields(engine::Record& r);
};

}  // namespace velmora

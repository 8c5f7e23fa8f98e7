#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/ListBounds.h"
#include "platform/scene/Event.h"

namespace engine {
class Record;
}

namespace velmora {

// The badges that mark new items, one list per feature, and the offers that the game has already opened by itself.
struct UnseenInventory {
    // One feature's badges. Its badge number is the count of entries not yet seen.
    struct UnseenInventoryData {
        struct Data {
            std::string uid;
            bool isSeenAble = false;
            bool isSeen = false;

            void Fields(engine::Record& r);
        };

        // Shared by every list, and raised by every Add, also one that changed nothing.
        static inline engine::Event<> onAdd;

        std::vector<Data> datas;
        std::size_t most = bounds::kCatalogue;  // entries kept; not saved

        // `isForce` makes an entry that was already seen new again.
        void Add(const std::string& uid, bool isForce);
        void SeenAll();
        void SetToSeen(std::string_view uid);
        void Seen(std::span<const std::string> uids);

        bool IsSeen(std::string_view uid) const;
        bool IsSeenAble(std::string_view uid) const;
        bool IsHad(std::string_view uid) const;
        bool IsAllSeen(std::span<const std::string> uids) const;
        int GetUnseenCount() const;
        // Null unless the entry can be seen.
        const Data* GetData(std::string_view uid) const;

        void Fields(engine::Record& r);
    };

    struct ForceShowIAPInfoData {
        struct Data {
            std::string uid;

            void Fields(engine::Record& r);
        };

        std::vector<Data> datas;

        void Add(const std::string& uid);
        bool IsSeen(std::string_view uid) const;

        void Fields(engine::Record& r);
    };

    UnseenInventoryData notificationsCoinBooster{.most = bounds::kBoosters};
    UnseenInventoryData notificationsIAP{.most = bounds::kCatalogue};
    UnseenInventoryData notificationsUpgrade{.most = bounds::kStructures};
    UnseenInventoryData notificationIAPOffer{.most = bounds::kCatalogue};
    UnseenInventoryData notificationEvent{.most = bounds::kEventBadges};
    UnseenInventoryData notificationEventShop{.most = bounds::kEventShopItems};
    ForceShowIAPInfoData forceShowIAPInfoData;

    void Fields(engine::Record& r);
};

}  // namespace velmora

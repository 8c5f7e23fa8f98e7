#pragma once

#include <string>
#include <vector>

namespace velmora {

// What has been paid for and not yet handed over, oldest first. It lives in the save's `unCollect_IAP_UID`
// ("SP0603+box,SP0001"), so whichever save holds a grant also holds the removal of its entry.
struct UncollectedPurchases {
    struct Entry {
        std::string uid;
        bool isBoxOnly = false;  // the purchase is granted, but the box of this chest row has yet to be rolled
        bool isGift = false;     // it uses up none of the row's limited purchases

        bool operator==(const Entry&) const = default;
    };

    static std::vector<Entry> Read();
    static void Write(const std::vector<Entry>& entries);
};

}  // namespace velmora

#pragma once

// The workbook rows that the game's code is built around, known here by name. Everything else about a row, and
// every other row, comes from the workbook; the layouts and models bind to their own rows by uid.

namespace velmora::uids {

// Structures
inline constexpr const char* kFirstPier = "PR00";   // where the tutorial's boats land
inline constexpr const char* kSocialPier = "PR02";  // friends' visitors come by it
inline constexpr const char* kFirstRide = "ST00";   // the tutorial builds it
inline constexpr const char* kTower = "ST01";       // the tutorial's second ride; the rating waits for it
inline constexpr const char* kShopRide = "ST02";    // the shop lays itself out again once it is built
inline constexpr const char* kRideSoldInShop = "ST14";

// Skins
inline constexpr const char* kDefaultIslandSkin = "WD0000";

// Boosters
inline constexpr const char* kFreeBooster = "BC00";  // the tutorial's
inline constexpr const char* kEmojiBooster = "BC01";
inline constexpr const char* kChestBooster = "BC02";
inline constexpr const char* kEmojiSpeed = "BS01";
inline constexpr const char* kChestSpeed = "BS02";

// Catalogue
inline constexpr const char* kCoinPackPrefix = "SP01";
inline constexpr const char* kStaffPack = "SP0200";
inline constexpr const char* kStarterPack = "SP0202";
inline constexpr const char* kFollowUpPack = "SP0205";
inline constexpr const char* kPermanentBooster = "SP0300";
inline constexpr const char* kVideoChest = "SP0602";
inline constexpr const char* kBigChest = "SP0605";
inline constexpr const char* kEventPack = "SP8000";
inline constexpr const char* kNoAdsPack = "SP9997";
inline constexpr const char* kTimedNoAds = "SP9998";
inline constexpr const char* kPreRegistration = "SP9999";

}  // namespace velmora::uids

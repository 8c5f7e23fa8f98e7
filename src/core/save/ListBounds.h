#pragma once

#include <cstddef>

// How many entries each list of the save may hold. A list that mirrors a design table holds at most one entry a row,
// and its bound leaves the workbook room to grow (a test keeps every bound above its table's rows). A list that no
// table bounds has a bound of its own, far beyond what a player reaches, and the game adds nothing past it. With every
// list at its bound the save is a few megabytes, well within what a start reads back; what a damaged save holds beyond
// a bound is left out as damage.
namespace velmora::bounds {

// One entry per row of a design table.
constexpr std::size_t kStructures = 100;  // and so their managers, manager skills, unlock times and ride boosts
constexpr std::size_t kInvestments = 200;
constexpr std::size_t kBoosters = 100;  // the booster rows and the staff whose gifts are boosters
constexpr std::size_t kQuests = 200;
constexpr std::size_t kSkins = 300;  // of rides and of islands
constexpr std::size_t kCatalogue = 200;
constexpr std::size_t kStaff = 100;
constexpr std::size_t kEventAchievements = 100;
constexpr std::size_t kEventShopItems = 100;

// Bounds of their own.
constexpr std::size_t kChestSlots = 16;  // nothing adds one, so any is from elsewhere
// A badge for each event achievement and for each event that has run: one a week for twenty years, and more.
constexpr std::size_t kEventBadges = 2'000;
constexpr std::size_t kMails = 10'000;   // claimed server mails
constexpr std::size_t kFriends = 1'000;  // invited friends, and the names kept of them
// A picture is tens of kilobytes, so these are kept for the friends shown first.
constexpr std::size_t kFriendPictures = 100;

}  // namespace velmora::bounds

#pragma once

#include <string_view>

namespace velmora {

// The keys of the settings that hold the game's addresses on the web.
namespace link {

inline constexpr std::string_view kMaker = "links.maker";
inline constexpr std::string_view kSocialPage = "links.socialPage";
inline constexpr std::string_view kPhotoPage = "links.photoPage";
inline constexpr std::string_view kMicroblog = "links.microblog";
inline constexpr std::string_view kShare = "links.share";
inline constexpr std::string_view kStorePage = "links.storePage";
inline constexpr std::string_view kGames = "links.games";  // an object, by the game's name

}  // namespace link

// Opens the address in that setting. When there is none, or it cannot be opened, a dialog says so.
void OpenLink(std::string_view setting);

}  // namespace velmora

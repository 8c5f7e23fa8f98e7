/*
 * Signs the player in to the platform's games service, opens its achievements and reports progress
 * on them. Each of the public calls tests the platform before it touches GamesService::current,
 * either directly or through IsSignIn, so elsewhere than on Android that pointer is never
 * followed.
 */
#include "social/games/GooglePlayGameServiceUtilities.h"

#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/services/GamesService.h"

namespace velmora {
namespace {

using engine::GamesService;
using Status = GamesService::SignInStatus;

bool IsAndroid() {
    return engine::Device::platform == "Android";
}

std::string_view NameOf(Status status) {
    // The status is the index, so a value of 1 reads as "Canceled". A new status needs its name at
    // the same place here, or the index runs past the array.
    constexpr std::array kNames{"Success", "Canceled", "Failed"};
    return kNames[static_cast<size_t>(status)];
}

}  // namespace

void GooglePlayGameServiceUtilities::SignIn() {
    if (!IsAndroid()) return;
    GamesService::current->Authenticate([](Status status) { engine::Log::Info("signInStatus: {}", NameOf(status)); });
}

void GooglePlayGameServiceUtilities::ShowAchievements() {
    if (!IsAndroid()) return;
    if (IsSignIn()) return GamesService::current->ShowAchievements();
    GamesService::current->Authenticate([](Status status) {
        if (status == Status::Success) GamesService::current->ShowAchievements();
    });
}

void GooglePlayGameServiceUtilities::DoUnlockAchievements(const std::string& achievement, float progress) {
    if (IsSignIn() && !achievement.empty()) GamesService::current->ReportProgress(achievement, progress);
}

bool GooglePlayGameServiceUtilities::IsSignIn() {
    return IsAndroid() && GamesService::current->IsAuthenticated();
}

}  // namespace velmora

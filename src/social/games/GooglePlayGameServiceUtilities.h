#pragma once

#include <string>

namespace velmora {

// The game's side of the platform's games service. It keeps no state, and does nothing except on Android.
struct GooglePlayGameServiceUtilities {
    static void SignIn();
    // Signs in first if need be.
    static void ShowAchievements();
    // `progress` is a percentage. Dropped while the player is not signed in.
    static void DoUnlockAchievements(const std::string& achievement, float progress);
    static bool IsSignIn();
};

}  // namespace velmora

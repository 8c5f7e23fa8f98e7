#include "scenes/GameScene.h"

#include "core/startup/SceneNameController.h"
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"

namespace velmora {

engine::ObjectPtr BuildGameScene() {
    Screen screen{std::string(SceneNameController::GameScene)};

    // The park and how it is seen and heard
    AddCameraRig(screen);
    AddSounds(screen);
    AddWorld(screen);
    AddHireWindow(screen);

    // The HUD
    AddHud(screen);
    AddNotices(screen);

    // Progression
    AddTutorial(screen);
    AddStaffWindows(screen);
    AddUpgradeWindow(screen);
    AddQuests(screen);
    AddSkins(screen);
    AddAchievements(screen);

    // Rewards
    AddVideos(screen);
    AddCoinBoosters(screen);
    AddOfflineEarnings(screen);
    AddDailyDeals(screen);
    AddChestWindows(screen);
    AddEmojiRewards(screen);
    AddAdPierWindow(screen);
    AddLootBoxWindows(screen);

    // The shop
    AddShop(screen);
    AddOffers(screen);
    AddPurchaseFlow(screen);
    AddServiceDialog(screen);

    // Live events and mail
    AddLiveEvents(screen);
    AddMailBox(screen);

    // Social features and the app's own windows
    AddAnalytics(screen);
    AddSettingsWindow(screen);
    AddNewsWindows(screen);
    AddSocialWindows(screen);
    AddRating(screen);
    AddLanguageWindow(screen);

    // Developer tools
    AddCheatWindow(screen);

    // The core, which starts everything
    AddGameCore(screen);

    return screen.Finish();
}

}  // namespace velmora

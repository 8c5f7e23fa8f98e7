#pragma once

// Each feature adds its controllers and windows to the game scene through one function, defined in its own folder.

namespace velmora {

class Screen;

// The park and how it is seen and heard
void AddCameraRig(Screen& screen);
void AddSounds(Screen& screen);
void AddWorld(Screen& screen);
void AddHireWindow(Screen& screen);

// The HUD
void AddHud(Screen& screen);
void AddNotices(Screen& screen);

// Progression
void AddTutorial(Screen& screen);
void AddStaffWindows(Screen& screen);
void AddUpgradeWindow(Screen& screen);
void AddQuests(Screen& screen);
void AddSkins(Screen& screen);
void AddAchievements(Screen& screen);

// Rewards
void AddVideos(Screen& screen);
void AddCoinBoosters(Screen& screen);
void AddOfflineEarnings(Screen& screen);
void AddDailyDeals(Screen& screen);
void AddChestWindows(Screen& screen);
void AddEmojiRewards(Screen& screen);
void AddAdPierWindow(Screen& screen);
void AddLootBoxWindows(Screen& screen);

// The shop
void AddShop(Screen& screen);
void AddOffers(Screen& screen);
void AddPurchaseFlow(Screen& screen);
void AddServiceDialog(Screen& screen);

// Live events and mail
void AddLiveEvents(Screen& screen);
void AddMailBox(Screen& screen);

// Social features and the app's own windows
void AddAnalytics(Screen& screen);
void AddSettingsWindow(Screen& screen);
void AddNewsWindows(Screen& screen);
void AddSocialWindows(Screen& screen);
void AddRating(Screen& screen);
void AddLanguageWindow(Screen& screen);

// Developer tools
void AddCheatWindow(Screen& screen);

// The core, which starts everything
void AddGameCore(Screen& screen);

}  // namespace velmora

#pragma once

// Each feature adds its controllers and windows to the game scene through one function, defined in its own folder.
// This one table declares them all, and the game scene calls them in its order: a new feature is one line here.
#define VELMORA_FEATURES(FEATURE)                   \
    /* The park and how it is seen and heard */     \
    FEATURE(AddCameraRig)                           \
    FEATURE(AddSounds)                              \
    FEATURE(AddWorld)                               \
    FEATURE(AddHireWindow)                          \
    /* The HUD */                                   \
    FEATURE(AddHud)                                 \
    FEATURE(AddNotices)                             \
    /* Progression */                               \
    FEATURE(AddTutorial)                            \
    FEATURE(AddStaffWindows)                        \
    FEATURE(AddUpgradeWindow)                       \
    FEATURE(AddQuests)                              \
    FEATURE(AddSkins)                               \
    FEATURE(AddAchievements)                        \
    /* Rewards */                                   \
    FEATURE(AddVideos)                              \
    FEATURE(AddCoinBoosters)                        \
    FEATURE(AddOfflineEarnings)                     \
    FEATURE(AddDailyDeals)                          \
    FEATURE(AddChestWindows)                        \
    FEATURE(AddEmojiRewards)                        \
    FEATURE(AddAdPierWindow)                        \
    FEATURE(AddLootBoxWindows)                      \
    /* The shop */                                  \
    FEATURE(AddShop)                                \
    FEATURE(AddOffers)                              \
    FEATURE(AddPurchaseFlow)                        \
    FEATURE(AddServiceDialog)                       \
    /* Live events and mail */                      \
    FEATURE(AddLiveEvents)                          \
    FEATURE(AddMailBox)                             \
    /* Social features and the app's own windows */ \
    FEATURE(AddAnalytics)                           \
    FEATURE(AddSettingsWindow)                      \
    FEATURE(AddNewsWindows)                         \
    FEATURE(AddSocialWindows)                       \
    FEATURE(AddRating)                              \
    FEATURE(AddLanguageWindow)                      \
    /* Developer tools */                           \
    FEATURE(AddCheatWindow)                         \
    /* The core, which starts everything */         \
    FEATURE(AddGameCore)

namespace velmora {

class Screen;

#define VELMORA_DECLARE_FEATURE(add) void add(Screen& screen);
VELMORA_FEATURES(VELMORA_DECLARE_FEATURE)
#undef VELMORA_DECLARE_FEATURE

}  // namespace velmora

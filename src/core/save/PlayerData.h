#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/design/Uids.h"
#include "core/numbers/Currency.h"
#include "core/numbers/SuperBigFloat.h"
#include "core/save/AnalyticsSaveData.h"
#include "core/save/InventorySaveStructures.h"
#include "core/save/UnseenInventory.h"
#include "liveops/events/Event_Inventory.h"
#include "liveops/mail/Mail_Box_Inventory.h"
#include "progression/achievements/AchievementsInventory.h"
#include "progression/quests/QuestInventory.h"
#include "progression/skins/SkinsInventory.h"
#include "progression/staff/StaffCardInventory.h"
#include "progression/staff/StaffInventory.h"
#include "rewards/adpier/AdPierInventory.h"
#include "rewards/boosters/CoinBoosterInventory.h"
#include "rewards/chest/Floating_Chest_Box_Inventory.h"
#include "rewards/dailydeals/DailyRewardInventory.h"
#include "shop/records/IAPAmountInventory.h"
#include "shop/records/IAPBundleBoughtInventory.h"
#include "shop/records/IAPCooldownInventory.h"
#include "shop/records/IAPCountdownInventory.h"
#include "shop/records/IAPOfflineCatalogInventory.h"
#include "social/invites/Invite_Friends_Inventory.h"
#include "social/network/Facebook_Inventory.h"
#include "social/rating/Rate_Us_Inventory.h"
#include "world/managers/Structure_Manager_Effect_Inventory.h"
#include "world/managers/Structure_Manager_Inventory.h"

namespace engine {
class Record;
}

namespace velmora {

struct MailInfo;

// Everything that is saved of a player. The field names are the keys of the save document, in this order, so none may
// be renamed; a key that an older save lacks keeps its default. Timers are seconds; `dt` fields are Utils' time stamps.
struct PlayerData {
    bool isTutorialSuccess = false;
    bool isTutorialSuccessPhase2 = false;
    bool isTutorialSuccessPhase3 = false;
    bool isSkinTutorialSuccess = false;
    int tutorialSteps = 0;        // 0: the tutorial never started
    bool prewarmVisitor = false;  // the park starts with guests already in it

    bool isPreRegister = false;  // the pre-registration reward waits
    bool isNoAds = false;
    bool isGetFacebookLoginReward = false;
    bool isGetInstagramReward = false;
    bool isStartGameInstagramShow = false;
    int enterGameCount = 0;
    bool isRestoreIAPSuccess = false;
    bool isSeenEventTutorial = false;
    bool isFirstTimeSeenEventPass = false;
    bool isStaffPanelOpened = false;

    std::string currentIslandSkin = uids::kDefaultIslandSkin;
    std::string dtEventEnd;
    std::int64_t totalPlaySeconds = 0;
    float eventFreeLolipopCooldown = 0;

    SuperBigFloat saveIdleEarningForStaffCollectable;
    SuperBigFloat saveIdleEarningForVideoEmojiCollectable;
    SuperBigFloat saveIdleEarningForFloatingChestBoxCollectable;
    bool isStaffCollectable = false;
    bool isVideoEmojiCollectable = false;
    bool isFloatingChestBoxCollectable = false;

    Currency softCurrency;  // coins
    Currency hardCurrency;  // gems
    Currency heartCurrency;
    Currency eventCurrency;  // event tokens

    InventorySaveStructures inventorySaveStructures;

    std::string dtOnQuit;   // offline earnings count from here; cleared when they are collected
    std::string dtOnPause;  // time away counts from here on a return
    std::string dtOnStartGame;
    std::string dtOnInstall;
    int sessionCount = 0;

    CoinBoosterInventory coinBoosterInventory;
    Floating_Chest_Box_Inventory floatingChestBoxInventory;
    int floatingBoxRewardOrder = 0;
    int emojiRewardOrder = 0;
    float floatingChestBoxTimePass = 0;
    QuestInventory questInventory;
    float rewardedVideoEmojiTimePass = 0;
    float eventEmojiTimePass = 0;
    SkinsInventory skinsInventory;
    float heartEmojiTimePass = 0;

    IAPCountdownInventory iapCountdownInventory;
    IAPCooldownInventory iapCooldownInventory;
    IAPAmountInventory iapAmountInventory;
    DailyRewardInventory dailyRewardInventory;
    IAPBundleBoughtInventory iapBundleBoughtInventory;
    UnseenInventory unseenInventory;
    IAPOfflineCatalogInventory iapOfflineCatalogInventory;

    StaffInventory staffInventory;
    StaffCardInventory staffCardInventory;
    std::string unCollect_IAP_UID;  // a purchase that waits to be collected
    float skipQuestCooldown = 0;
    int maxStaffLevel = 0;
    float speedBoosterTimer = 0;
    float lastStaffBoostMultiplier = 0;
    AchievementsInventory achievementsInventory;

    Facebook_Inventory facebookInventory;
    Invite_Friends_Inventory inviteFriendsInventory;
    Rate_Us_Inventory rateUsInventory;

    Mail_Box_Inventory mailBoxInventory;
    std::vector<std::shared_ptr<MailInfo>> mailInfos;  // fetched in every run, never saved
    Event_Inventory eventInventory;

    Structure_Manager_Inventory upgrade_Manager_Inventory;
    Structure_Manager_Effect_Inventory upgrade_Manager_Effect_Inventory;
    AnalyticsSaveData analyticsData;
    AdPierInventory adPierInventory;

    // A game whose tutorial never started is begun afresh at the next start, and so keeps nothing until then.
    bool StartsAfresh() const { return !isTutorialSuccess && tutorialSteps <= 0; }

    void Fields(engine::Record& r);
};

}  // namespace velmora

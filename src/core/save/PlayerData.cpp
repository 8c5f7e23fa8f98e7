#include "core/save/PlayerData.h"

#include "platform/storage/Record.h"

namespace velmora {
namespace {

constexpr int kLargestLevel = 100'000;
constexpr int kLargestCount = 1'000'000'000;

// In a damaged save a debt would swallow everything earned, and a count at the end of its range would overflow.
void MendImpossibleValues(PlayerData& data) {
    for (Currency* wallet : {&data.softCurrency, &data.hardCurrency, &data.heartCurrency, &data.eventCurrency}) {
        if (wallet->value < 0) wallet->Clone(0);
    }
    for (auto& structure : data.inventorySaveStructures.data) structure.lv = std::clamp(structure.lv, 0, kLargestLevel);

    AchievementsInventory& tally = data.achievementsInventory;
    for (int* count : {&data.sessionCount, &data.floatingBoxRewardOrder, &data.emojiRewardOrder,
                       &tally.tapNormalEmojisTimes, &tally.tapStructuresTimes, &tally.useBoosterTimes,
                       &tally.openLootBoxTimes, &data.rateUsInventory.promptCount, &data.rateUsInventory.showCount}) {
        *count = std::clamp(*count, 0, kLargestCount);
    }
    data.totalPlaySeconds = std::min(data.totalPlaySeconds, std::numeric_limits<std::int64_t>::max() / 2);
}

}  // namespace

void PlayerData::Fields(engine::Record& r) {
    r("isTutorialSuccess", isTutorialSuccess);
    r("isTutorialSuccessPhase2", isTutorialSuccessPhase2);
    r("isTutorialSuccessPhase3", isTutorialSuccessPhase3);
    r("isSkinTutorialSuccess", isSkinTutorialSuccess);
    r("tutorialSteps", tutorialSteps);
    r("prewarmVisitor", prewarmVisitor);
    r("isPreRegister", isPreRegister);
    r("isNoAds", isNoAds);
    r("isGetFacebookLoginReward", isGetFacebookLoginReward);
    r("isGetInstagramReward", isGetInstagramReward);
    r("isStartGameInstagramShow", isStartGameInstagramShow);
    r("enterGameCount", enterGameCount);
    r("isRestoreIAPSuccess", isRestoreIAPSuccess);
    r("isSeenEventTutorial", isSeenEventTutorial);
    r("isFirstTimeSeenEventPass", isFirstTimeSeenEventPass);
    r("isStaffPanelOpened", isStaffPanelOpened);
    r("currentIslandSkin", currentIslandSkin);
    r("dtEventEnd", dtEventEnd);
    r("totalPlaySeconds", totalPlaySeconds);
    r("eventFreeLolipopCooldown", eventFreeLolipopCooldown);
    r("saveIdleEarningForStaffCollectable", saveIdleEarningForStaffCollectable);
    r("saveIdleEarningForVideoEmojiCollectable", saveIdleEarningForVideoEmojiCollectable);
    r("saveIdleEarningForFloatingChestBoxCollectable", saveIdleEarningForFloatingChestBoxCollectable);
    r("isStaffCollectable", isStaffCollectable);
    r("isVideoEmojiCollectable", isVideoEmojiCollectable);
    r("isFloatingChestBoxCollectable", isFloatingChestBoxCollectable);
    r("softCurrency", softCurrency);
    r("hardCurrency", hardCurrency);
    r("heartCurrency", heartCurrency);
    r("eventCurrency", eventCurrency);
    r("inventorySaveStructures", inventorySaveStructures);
    r("dtOnQuit", dtOnQuit);
    r("dtOnPause", dtOnPause);
    r("dtOnStartGame", dtOnStartGame);
    r("dtOnInstall", dtOnInstall);
    r("sessionCount", sessionCount);
    r("coinBoosterInventory", coinBoosterInventory);
    r("floatingChestBoxInventory", floatingChestBoxInventory);
    r("floatingBoxRewardOrder", floatingBoxRewardOrder);
    r("emojiRewardOrder", emojiRewardOrder);
    r("floatingChestBoxTimePass", floatingChestBoxTimePass);
    r("questInventory", questInventory);
    r("rewardedVideoEmojiTimePass", rewardedVideoEmojiTimePass);
    r("eventEmojiTimePass", eventEmojiTimePass);
    r("skinsInventory", skinsInventory);
    r("heartEmojiTimePass", heartEmojiTimePass);
    r("iapCountdownInventory", iapCountdownInventory);
    r("iapCooldownInventory", iapCooldownInventory);
    r("iapAmountInventory", iapAmountInventory);
    r("dailyRewardInventory", dailyRewardInventory);
    r("iapBundleBoughtInventory", iapBundleBoughtInventory);
    r("unseenInventory", unseenInventory);
    r("iapOfflineCatalogInventory", iapOfflineCatalogInventory);
    r("staffInventory", staffInventory);
    r("staffCardInventory", staffCardInventory);
    r("unCollect_IAP_UID", unCollect_IAP_UID);
    r("skipQuestCooldown", skipQuestCooldown);
    r("maxStaffLevel", maxStaffLevel);
    r("speedBoosterTimer", speedBoosterTimer);
    r("lastStaffBoostMultiplier", lastStaffBoostMultiplier);
    r("achievementsInventory", achievementsInventory);
    r("facebookInventory", facebookInventory);
    r("inviteFriendsInventory", inviteFriendsInventory);
    r("rateUsInventory", rateUsInventory);
    r("mailBoxInventory", mailBoxInventory);
    r("eventInventory", eventInventory);
    r("upgrade_Manager_Inventory", upgrade_Manager_Inventory);
    r("upgrade_Manager_Effect_Inventory", upgrade_Manager_Effect_Inventory);
    r("analyticsData", analyticsData);
    r("adPierInventory", adPierInventory);
    if (r.IsReading()) MendImpossibleValues(*this);
}

}  // namespace velmora

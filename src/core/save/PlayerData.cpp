/*
 * Maps the player's data to and from the save document, and repairs values after reading that the
 * game could not work with. One function, Fields, serves both directions: the record decides
 * whether each call reads or writes. Once all fields are filled, a read ends with a pass that
 * lifts debts to zero, clamps levels and counts, and reports each change to the record. Writing
 * skips that pass, so a save never alters the running game.
 */
#include "core/save/PlayerData.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/storage/Record.h"

namespace velmora {
namespace {

// Levels are summed into an int by GetUpgradeCount. With at most 100 structures in the list, this
// limit keeps the sum within 10,000,000.
constexpr int kLargestLevel = 100'000;
// Less than half of what a 32-bit int holds, so a count mended to this limit can still rise by
// more than a billion before it overflows.
constexpr int kLargestCount = 1'000'000'000;

// In a damaged save a debt would swallow everything earned, and a count at the end of its range would overflow. Each
// value mended is told to the reader, as a value that it could not keep.
void MendImpossibleValues(PlayerData& data, engine::Record& r) {
    // Compares before it assigns, so a value already in range is neither written nor reported. The
    // caller passes the corrected value, which lets one helper serve clamps, lower limits and
    // upper limits of different integer types.
    const auto mend = [&r](auto& value, auto mended, std::string_view name) {
        if (value == mended) return;
        value = mended;
        r.NoteMended(name);
    };
    // Each wallet is paired with its key in the document, so that a report names the field as the
    // save does.
    const std::pair<Currency*, std::string_view> wallets[] = {{&data.softCurrency, "softCurrency"},
                                                              {&data.hardCurrency, "hardCurrency"},
                                                              {&data.heartCurrency, "heartCurrency"},
                                                              {&data.eventCurrency, "eventCurrency"}};
    for (const auto& [wallet, name] : wallets) {
        // Only a debt is mended; a wallet has no upper limit here.
        if (wallet->value < 0) {
            wallet->Clone(0);
            r.NoteMended(name);
        }
    }
    for (auto& structure : data.inventorySaveStructures.data) {
        // A level of -3 becomes 0, which means not built, and 250,000 becomes 100,000. Every
        // mended entry is reported under the name of the list, not of its structure.
        mend(structure.lv, std::clamp(structure.lv, 0, kLargestLevel), "inventorySaveStructures.data");
    }

    AchievementsInventory& tally = data.achievementsInventory;
    // Pointers, so that the loop below corrects the fields in place although they lie in different
    // inventories. A new counter that must stay in range has to be added here.
    const std::pair<int*, std::string_view> counts[] = {
        {&data.sessionCount, "sessionCount"},
        {&tally.tapNormalEmojisTimes, "achievementsInventory.tapNormalEmojisTimes"},
        {&tally.tapStructuresTimes, "achievementsInventory.tapStructuresTimes"},
        {&tally.useBoosterTimes, "achievementsInventory.useBoosterTimes"},
        {&tally.openLootBoxTimes, "achievementsInventory.openLootBoxTimes"},
        {&data.rateUsInventory.promptCount, "rateUsInventory.promptCount"},
        {&data.rateUsInventory.showCount, "rateUsInventory.showCount"}};
    for (const auto& [count, name] : counts) mend(*count, std::clamp(*count, 0, kLargestCount), name);
    // The floating chest takes any order outside its sequence for the first reward, and the video emoji one past its
    // end: those are the game's own values, not damage. Nothing takes a video emoji's order below 0.
    mend(data.emojiRewardOrder, std::max(data.emojiRewardOrder, 0), "emojiRewardOrder");
    // Half the range leaves room for the elapsed seconds that PlayerSave::Save adds each time.
    // Only the upper end is limited.
    mend(data.totalPlaySeconds, std::min(data.totalPlaySeconds, std::numeric_limits<std::int64_t>::max() / 2),
         "totalPlaySeconds");
}

}  // namespace

// Each string is the key under which the value is stored, so changing one cuts existing saves off
// from that field. A new member of PlayerData is saved only once it has a line here. Inventories
// are passed whole, under a single key of their own.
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
    // This must come last, because the mending looks into wallets and inventories that the calls
    // above have just filled. Run earlier, it would check defaults and let the damaged values in
    // afterwards.
    if (r.IsReading()) MendImpossibleValues(*this, r);
}

}  // namespace velmora

/*
 * Pairs the tuning values with the keys they are stored under, handing the record one key and one
 * member at a time. The record decides what becomes of each pair, and nothing here checks, clamps
 * or converts a value. The keys are string literals apart from the member names, so renaming a
 * member leaves its key as it was. A member added to Data needs a line here as well, or the record
 * never sees it and it stays at its initial 0, false or empty value.
 */
#include "core/design/GameData.h"

#include "platform/storage/Record.h"

namespace velmora {

void GameData::Data::Fields(engine::Record& r) {
    r("isSpawnVisitor", isSpawnVisitor);
    r("isUseVisitorAnimation", isUseVisitorAnimation);
    r("isSpawnBoat", isSpawnBoat);
    r("isHideSeatMatchCapacity", isHideSeatMatchCapacity);
    r("isCameraAutoRotation", isCameraAutoRotation);
    r("isNoGainExpWhenFull", isNoGainExpWhenFull);
    r("boosterMultiplier", boosterMultiplier);
    r("forceBoatSpawnDistance", forceBoatSpawnDistance);
    r("isPauseAutomaticFacility", isPauseAutomaticFacility);
    r("allowFocusFacility", allowFocusFacility);
    r("minIdleTime", minIdleTime);
    r("isAlwaysSkipIAP", isAlwaysSkipIAP);
    r("isAlwaysSkipWatchAds", isAlwaysSkipWatchAds);
    r("isTapPiersBoostAllVisitors", isTapPiersBoostAllVisitors);
    // The isNotUse switches are worded as negatives, so their initial false means that nothing has
    // been switched off.
    r("isNotUseLootBoxSystem", isNotUseLootBoxSystem);
    r("isNotUseStaffSystem", isNotUseStaffSystem);
    r("isNotUseSkinSystem", isNotUseSkinSystem);
    r("isNotUseRateUsPanel", isNotUseRateUsPanel);
    r("rateUsFiveStarBuyRidesXTimesToShow", rateUsFiveStarBuyRidesXTimesToShow);
    r("rateUsFiveStarMaxTimesToShow", rateUsFiveStarMaxTimesToShow);
    r("isNotUseFacebookInviteSystem", isNotUseFacebookInviteSystem);
    r("isNotUseEventSystem", isNotUseEventSystem);
    r("upgPerFrame", upgPerFrame);
    r("fasterUpgHoldTimerBeforeStart", fasterUpgHoldTimerBeforeStart);
    r("fasterUpgPerFrame", fasterUpgPerFrame);
    r("fasterUpgHoldTimer", fasterUpgHoldTimer);
    r("secPerTriggerEffect", secPerTriggerEffect);
    r("fasterUpgSecPerTriggerEffect", fasterUpgSecPerTriggerEffect);
    r("cameraAutoRotationSpeed", cameraAutoRotationSpeed);
    r("verticalVisitorTapBoost", verticalVisitorTapBoost);
    r("isNotUseSkinBonus", isNotUseSkinBonus);
    r("visitorSpeed", visitorSpeed);
    // This is a divisor: a pier duration of 60 with a speed of 2 makes a trip of 30 seconds, so
    // the initial 0 is no usable speed.
    r("boatSpeed", boatSpeed);
    r("pierTransferCooldown", pierTransferCooldown);
    r("structureConsumeCooldown", structureConsumeCooldown);
    r("structureReleaseCooldown", structureReleaseCooldown);
    r("pierConsumeCooldown", pierConsumeCooldown);
    r("idleMultiplier", idleMultiplier);
    r("maxHourIdleEarn", maxHourIdleEarn);
    r("structureBoosterMultiplier", structureBoosterMultiplier);
    r("pierBoosterMultiplier", pierBoosterMultiplier);
    r("visitorBoosterMultiplier", visitorBoosterMultiplier);
    r("freeStructureEarningMinSeconds", freeStructureEarningMinSeconds);
    r("freeStructureEarningMaxSeconds", freeStructureEarningMaxSeconds);
    // The three chances are weights, not percentages, and need not add up to 100: weights of 6, 3
    // and 1 give shares of 60%, 30% and 10%.
    r("freeStructureEarningChance1", freeStructureEarningChance1);
    r("freeStructureEarningChance2", freeStructureEarningChance2);
    r("freeStructureEarningChance3", freeStructureEarningChance3);
    // Unlike the weights above, this one is a percentage, so 25 means one time in four and not
    // 0.25.
    r("normalEmojiChance", normalEmojiChance);
    r("normalEmojiMinReward", normalEmojiMinReward);
    // Counted in seconds of idle income, so its worth grows with the player's earnings, while
    // normalEmojiMinReward is an amount in its own right.
    r("normalEmojiCoinReward", normalEmojiCoinReward);
    r("videoEmojiAppearTimer", videoEmojiAppearTimer);
    r("heartEmojiAppearTimer", heartEmojiAppearTimer);
    r("floatingBoxAppearTimer", floatingBoxAppearTimer);
    r("maxStaffLevelAtStartGame", maxStaffLevelAtStartGame);
    r("uidIAPOfferInCannotBuyPanels", uidIAPOfferInCannotBuyPanels);
    r("adPierVisitorAmount", adPierVisitorAmount);
    r("adPierMaxVisitor", adPierMaxVisitor);
    r("adPierBoostDuration", adPierBoostDuration);
    r("facebookLoginReward", facebookLoginReward);
    r("facebookVisitorGemReward", facebookVisitorGemReward);
    r("instagramConnectGemReward", instagramConnectGemReward);
    r("eventLvReq", eventLvReq);
    r("eventPiersAppearEveryXTimes", eventPiersAppearEveryXTimes);
    r("eventEmojiReward", eventEmojiReward);
    r("eventVisitorEventReward", eventVisitorEventReward);
    r("eventVisitorCapacity", eventVisitorCapacity);
    r("eventVisitorEmojiAppearTimer", eventVisitorEmojiAppearTimer);
    r("eventVisitorSpeed", eventVisitorSpeed);
    // At a rate of 30, ten left-over tokens turn into 300 seconds of idle income.
    r("eventEndConvertRate", eventEndConvertRate);
    r("eventFreeLolipopCooldown", eventFreeLolipopCooldown);
    r("startGameSoftCurrency", startGameSoftCurrency);
    r("isHideAllStateText", isHideAllStateText);
    r("isHideBoatsStateText", isHideBoatsStateText);
    r("isHideVisitorsStateText", isHideVisitorsStateText);
    r("isHideStructuresStateText", isHideStructuresStateText);
}

}  // namespace velmora

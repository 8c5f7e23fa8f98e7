#pragma once

#include <string>

#include "core/numbers/SuperBigFloat.h"

namespace engine {
class Record;
}

namespace velmora {

// The game's tuning: speeds, timers, rewards and switches. Nothing has a default here; the numbers come from the
// workbook's OtherData tab and the switches from design/authored/tuning.json.
struct GameData {
    struct Data {
        bool isSpawnVisitor = false;
        bool isUseVisitorAnimation = false;
        bool isSpawnBoat = false;
        bool isHideSeatMatchCapacity = false;  // rides show only as many seats as they have places
        bool isCameraAutoRotation = false;
        bool isNoGainExpWhenFull = false;
        float boosterMultiplier = 0;
        float forceBoatSpawnDistance = 0;
        bool isPauseAutomaticFacility = false;
        bool allowFocusFacility = false;
        float minIdleTime = 0;  // seconds away before offline earnings are offered
        bool isAlwaysSkipIAP = false;
        bool isAlwaysSkipWatchAds = false;
        bool isTapPiersBoostAllVisitors = false;

        bool isNotUseLootBoxSystem = false;
        bool isNotUseStaffSystem = false;
        bool isNotUseSkinSystem = false;
        bool isNotUseRateUsPanel = false;
        int rateUsFiveStarBuyRidesXTimesToShow = 0;
        int rateUsFiveStarMaxTimesToShow = 0;
        bool isNotUseFacebookInviteSystem = false;
        bool isNotUseEventSystem = false;

        float upgPerFrame = 0;
        float fasterUpgHoldTimerBeforeStart = 0;
        float fasterUpgPerFrame = 0;
        float fasterUpgHoldTimer = 0;
        float secPerTriggerEffect = 0;
        float fasterUpgSecPerTriggerEffect = 0;
        float cameraAutoRotationSpeed = 0;
        float verticalVisitorTapBoost = 0;
        bool isNotUseSkinBonus = false;

        float visitorSpeed = 0;
        float boatSpeed = 0;                 // a trip takes the pier's duration divided by this
        float pierTransferCooldown = 0;      // seconds between guests stepping off a boat
        float structureConsumeCooldown = 0;  // seconds between guests boarding a ride
        float structureReleaseCooldown = 0;  // seconds between riders leaving
        float pierConsumeCooldown = 0;       // seconds between guests boarding a boat
        float idleMultiplier = 0;
        float maxHourIdleEarn = 0;
        float structureBoosterMultiplier = 0;
        float pierBoosterMultiplier = 0;
        float visitorBoosterMultiplier = 0;

        float freeStructureEarningMinSeconds = 0;
        float freeStructureEarningMaxSeconds = 0;
        float freeStructureEarningChance1 = 0;  // weights of the gift multipliers 1, 2 and 3
        float freeStructureEarningChance2 = 0;
        float freeStructureEarningChance3 = 0;

        float normalEmojiChance = 0;  // percent
        SuperBigFloat normalEmojiMinReward;
        float normalEmojiCoinReward = 0;  // seconds of idle income
        float videoEmojiAppearTimer = 0;
        float heartEmojiAppearTimer = 0;
        float floatingBoxAppearTimer = 0;

        int maxStaffLevelAtStartGame = 0;
        std::string uidIAPOfferInCannotBuyPanels;

        int adPierVisitorAmount = 0;  // guests per video
        int adPierMaxVisitor = 0;
        int adPierBoostDuration = 0;  // seconds

        float facebookLoginReward = 0;
        float facebookVisitorGemReward = 0;
        float instagramConnectGemReward = 0;

        int eventLvReq = 0;
        int eventPiersAppearEveryXTimes = 0;
        float eventEmojiReward = 0;
        float eventVisitorEventReward = 0;
        float eventVisitorCapacity = 0;
        float eventVisitorEmojiAppearTimer = 0;
        float eventVisitorSpeed = 0;
        float eventEndConvertRate = 0;  // seconds of idle income per left-over token
        float eventFreeLolipopCooldown = 0;

        SuperBigFloat startGameSoftCurrency;
        bool isHideAllStateText = false;
        bool isHideBoatsStateText = false;
        bool isHideVisitorsStateText = false;
        bool isHideStructuresStateText = false;

        void Fields(engine::Record& r);
    };

    Data data;
};

}  // namespace velmora

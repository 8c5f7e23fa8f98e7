#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/ads/VideoOffer.h"
#include "rewards/lootbox/LootBoxRoll.h"
#include "shop/catalogue/IAPData.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class LevelUpRewardSlot;
class LootBoxContent;
class SceneEventTrigger;
class UI_Panel;

// Opens the loot boxes that the shop delivers. Everything is granted the moment the box arrives; the reveal, a tap a
// card, and the summary with its offer of another box only show it.
class LootBoxPanel : public engine::Component {
public:
    // The hearts of a whole run of boxes, when it is collected. They are in the wallet already.
    static inline RewardEvent onRewardSendPosition;
    // A box has been granted.
    static inline engine::Event<> onSuccess;
    static inline AdsEvent onAdsPrompt;
    // Both with a catalogue uid.
    static inline engine::Event<const std::string&> onOpenLootBoxAgain, onForceShowIAPOfferWhenOpenFirstLootBox;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};

    // The reveal
    engine::Wired<engine::Object> objRepeat{this, "objRepeat"};
    engine::Wired<engine::Label> txtTotalCardsInLootBox{this, "txtTotalCardsInLootBox"};
    engine::Wired<engine::Image> imgCurrentLootBoxClose{this, "imgCurrentLootBoxClose"},
        imgCurrentLootBoxOpen{this, "imgCurrentLootBoxOpen"};
    engine::Wired<engine::Button> btnSkipCurrentLootBox{this, "btnSkipCurrentLootBox"};
    std::vector<engine::Ref<engine::Object>> objsItemsRemaining;
    engine::Wired<LootBoxContent> lootBoxContent{this, "lootBoxContent"};
    engine::Wired<LevelUpRewardSlot> objHeartReward{this, "objHeartReward"};
    engine::Wired<SceneEventTrigger> sceneEventTrigger{this, "sceneEventTrigger"};  // plays the page's next animation

    // The summary
    engine::Wired<engine::Object> objFinalize{this, "objFinalize"}, secondRow{this, "secondRow"};
    std::vector<engine::Ref<LootBoxContent>> lootBoxContentsFinalize;
    engine::Wired<LevelUpRewardSlot> objHeartRewardFinalize{this, "objHeartRewardFinalize"};
    std::vector<engine::Ref<engine::Object>> imgsCurrencyIcon;
    std::vector<engine::Ref<engine::Label>> txtsCost;
    engine::Wired<engine::Button> btnCollect{this, "btnCollect"}, btnBuyAgain{this, "btnBuyAgain"},
        btnWatchAdsAgain{this, "btnWatchAdsAgain"};
    engine::Wired<engine::Object> objBuyAgainEnough{this, "objBuyAgainEnough"},
        objBuyAgainNotEnough{this, "objBuyAgainNotEnough"},
        objBuyAgainWatchAdsEnough{this, "objBuyAgainWatchAdsEnough"},
        objBuyAgainWatchAdsCooldown{this, "objBuyAgainWatchAdsCooldown"};
    engine::Wired<engine::Label> txtCurrentIAPAmount{this, "txtCurrentIAPAmount"},
        txtWatchAdsCooldown{this, "txtWatchAdsCooldown"};

    bool isForceShowOfferWhenOpenFirstLootBox = false;
    std::string targetToShowIAP;

    // A box that came with another product is not offered again.
    void OnLootBoxBought(const IAPContentData& product, const std::string& price, bool isHideBuyAgain);
    void OnTapToSkipCurrentLootBox();
    void OnPlayerTapSkipAnimation() { isWaitingForTap = false; }
    void OnOpenAgain();
    void OnCollect();
    void ForceShowOfferWhenOpenFirstLootBox() const;

private:
    void Awake() override;
    void GenerateRewardAndGiveToPlayers(const LootBoxData::Data& box);
    void RefreshLootBoxImage();
    engine::Routine Reveal();
    engine::Routine WaitForTap();
    void RefreshFinalizeContents();
    void CheckCurrencyForBuyAgain();
    void Close();

    IAPContentData iapContentData;
    std::string iapPrice;
    bool isAds = false;
    LootBoxRoll roll;
    int currentHeartRewardFromOpenAgain = 0;  // of the earlier boxes of this run
    bool isWaitingForTap = false;
    engine::RoutineHandle reveal;
};

}  // namespace velmora

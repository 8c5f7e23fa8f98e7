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

    engine::Ref<UI_Panel> uiPanel;

    // The reveal
    engine::Ref<engine::Object> objRepeat;
    engine::Ref<engine::Label> txtTotalCardsInLootBox;
    engine::Ref<engine::Image> imgCurrentLootBoxClose, imgCurrentLootBoxOpen;
    engine::Ref<engine::Button> btnSkipCurrentLootBox;
    std::vector<engine::Ref<engine::Object>> objsItemsRemaining;
    engine::Ref<LootBoxContent> lootBoxContent;
    engine::Ref<LevelUpRewardSlot> objHeartReward;
    engine::Ref<SceneEventTrigger> sceneEventTrigger;  // plays the page's next animation

    // The summary
    engine::Ref<engine::Object> objFinalize, secondRow;
    std::vector<engine::Ref<LootBoxContent>> lootBoxContentsFinalize;
    engine::Ref<LevelUpRewardSlot> objHeartRewardFinalize;
    std::vector<engine::Ref<engine::Object>> imgsCurrencyIcon;
    std::vector<engine::Ref<engine::Label>> txtsCost;
    engine::Ref<engine::Button> btnCollect, btnBuyAgain, btnWatchAdsAgain;
    engine::Ref<engine::Object> objBuyAgainEnough, objBuyAgainNotEnough, objBuyAgainWatchAdsEnough,
        objBuyAgainWatchAdsCooldown;
    engine::Ref<engine::Label> txtCurrentIAPAmount, txtWatchAdsCooldown;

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

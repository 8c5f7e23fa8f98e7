#pragma once

#include "liveops/events/Event_Shop_Data.h"
#include "liveops/events/Event_Shop_Level_Data.h"
#include "platform/scene/Component.h"
#include "rewards/ads/VideoOffer.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

// One item's card in the event shop. Each purchase buys the item's next level: for a video, or for event tokens, which
// are taken only when the player collects on the thank-you screen. The video item rests after its last level.
class Event_Shop_Content : public engine::Component {
public:
    static inline engine::Event<> onClaimAble;
    static inline engine::Event<> onClaim;
    static inline engine::Event<> onNotEnough;
    static inline engine::Event<> onNotEnoughWithVIPPack;
    static inline engine::Event<> onStartCountTimer;
    // The item's id, its title and its picture.
    static inline engine::Event<int, const std::string&, const std::string&> onBuying;
    static inline RewardEvent onRewardSendPosition;
    static inline engine::Event<const std::string&> onBoosterMultiplerBought;
    static inline engine::Event<const std::string&> onStructureSkinPurchase;

    using Objects = std::vector<engine::Ref<engine::Object>>;

    engine::Wired<engine::Label> txtTitle{this, "txtTitle"}, txtLv{this, "txtLv"},
        txtProgressFinish{this, "txtProgressFinish"}, txtCooldown{this, "txtCooldown"},
        txtAdsAmount{this, "txtAdsAmount"}, txtMax{this, "txtMax"};
    std::vector<engine::Ref<engine::Label>> txtsReward;
    Objects objsAdditionalVIPGuest, objsBoost, objsEventToken, objsGem, objsBuff, objsSkin;
    std::vector<engine::Ref<engine::Image>> imgsDynamic;
    engine::Wired<engine::Button> btnClaim{this, "btnClaim"};
    Objects objsClaimAble, objsCooldown, objsAds;
    engine::Wired<engine::Object> objsMax{this, "objsMax"}, objCoinBooster{this, "objCoinBooster"},
        objSpeedBooster{this, "objSpeedBooster"};

    void ParseData(std::shared_ptr<Event_Shop_Data::Data> item);
    void RemoveDelegate();
    void VisualizeAll();

private:
    void Awake() override;
    void OnClaimButtonTap();
    void IAPFlowPanel_onThankYouTapEvent(int id);
    void World_onEventFreeLolipopCooldownCount(int id, float secondsLeft);
    void GiveReward();
    void PayOut() const;

    void ResetIfRested();
    int LevelsBought() const;
    bool HasBoughtEveryLevel() const;
    bool IsBuyAble() const;
    std::string BadgeKey() const;

    std::string Title() const;
    std::string Picture() const;
    std::string RewardLine() const;
    void VisualizeImage();
    void VisualizeProgress();

    std::shared_ptr<Event_Shop_Data::Data> data;
    std::shared_ptr<Event_Shop_Level_Data::Data> shopData;  // the level on offer, or the last one
    bool isMaxLv = false;
    VideoOffer offer{*this};
};

}  // namespace velmora

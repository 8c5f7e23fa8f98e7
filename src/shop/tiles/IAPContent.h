#pragma once

#include <any>
#include <functional>
#include <map>

#include "platform/ui/Graphic.h"
#include "rewards/ads/VideoOffer.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class IAPAdditionalDescription;
class IAPController;
class LevelUpRewardSlot;
class World;
struct IAPContentData;

// A product tile: shows one catalogue row and starts its purchase. Any of its widgets may be missing from a layout.
// A payment belongs to the row shown at the tap, and completes even if the tile is gone by then.
class IAPContent : public engine::Component {
public:
    // The row, where its rewards start from, the tile (null once destroyed), and whether a video paid for it.
    using OnBought = engine::Event<const IAPContentData&, engine::Vec3, IAPContent*, bool>;

    static inline OnBought onBought;
    // A title and a description (both empty), and the gems needed.
    static inline engine::Event<const std::string&, const std::string&, float> onCannotBuy;
    static inline engine::Event<const std::string&> onIAPInfoTap, onAmountRefill;
    // A chest's row and its price text.
    static inline engine::Event<const IAPContentData&, const std::string&> onLootBoxInfoTap;
    static inline engine::Event<const std::string&, const std::string&, float, float> onAdsAccept, onAdsSuccess,
        onAdsClose;

    OnBought onTap;

    engine::Ref<engine::Button> buy, btnInfo;
    engine::Ref<engine::Image> imgIcon, imgOutlineColor;
    engine::Ref<engine::Label> txtName, txtDesc, txtNewPrice, txtAmountLeft, txtAmount, txtTimesValue;
    engine::Ref<engine::Label> txtCountdownTimer, txtCooldownTimer, txtBoosterMultiplier, txtBoosterDescription;
    engine::Ref<engine::Label> txtDailyRewardCooldown, txtDailyDealDayProgress, txtTotalDailyReward;
    engine::Ref<engine::Label> txtOriginalPrice, txtDiscountPercent;
    engine::Ref<engine::Object> discountObj, originalPriceObj, objDiscountSpacing, objMore, objTotalDailyReward;
    engine::Ref<engine::Object> objDescriptionWithoutRewards, objDescriptionWithRewards;
    engine::Ref<engine::Object> objDescription, objCurrencyIcon, objInfo, objBuy, objPurchased, objAmountLeft;
    engine::Ref<engine::Object> objCommon, objRare, objEpic, objHot, objOneTimeDeal, objMostPopular, objTimesValue;
    engine::Ref<engine::Object> countdownObj, objCooldown;
    engine::Ref<engine::Object> objDailyDealDayProgress;
    engine::Ref<engine::Object> objDailyRewardCooldown, objDailyRewardReadyToCollect;
    std::vector<engine::Ref<engine::Object>> objsAds;
    std::vector<engine::Ref<engine::Object>> objsShownByInfoPanel;  // what a pop-up around the tile says itself
    // Short texts, in two groups; and a line each for coins, gems and hearts, in that order.
    std::vector<engine::Ref<IAPAdditionalDescription>> objsAdditional, objsAdditionalGroup2, objsAdditionalBonus;
    // A structure alone in the first slot; otherwise coins, gems and hearts in the first three.
    std::vector<engine::Ref<LevelUpRewardSlot>> objsRewardBonus;
    std::map<std::string, engine::Color, std::less<>> boosterColors;
    // How the multiplier reads for the boosters BC03, BC04, BC05 and BC06, in that order.
    std::vector<std::function<void(engine::Label&)>> fonts;

    // The product's video, on a layout that has a player: `videoPlayer` is its object, hidden while the icon shows,
    // and `playVideo` sets a loaded clip on the player and plays it.
    engine::Ref<engine::Object> videoPlayer;
    std::function<void(const std::any& clip)> playVideo;

    bool IsFromInfoPanel = false;  // the tile then only raises onTap, and the pop-up buys

    // A null argument keeps its value from the call before.
    void Initialize(std::shared_ptr<IAPContentData> iapContentData, IAPController* controller, World* parkWorld);
    const std::shared_ptr<IAPContentData>& GetIAPContentData() const { return m_IAPContentData; }
    std::string GetPriceString() const;
    static std::string PriceText(const IAPContentData& row, const IAPController* controller);
    int GetAmountLeft() const;

    void RefreshPrice();
    // The timers, the purchases left, the bought state and a coin pack's figure.
    void RefreshAll();

    void OnBuyTap();
    void OnInfoTap();
    // An empty clip leaves the icon showing.
    void OnVideoLoaded(const std::any& clip);

private:
    void Awake() override;

    bool Shows(std::string_view uid) const;
    void ShowTexts();
    void ShowBooster();
    void ShowBadges();
    void ShowRewards();
    void ShowBonusLines();
    void ShowShortLines();
    void ShowRewardSlots();
    void ShowOwnership();
    void OnCountdown(const std::string& uid, float sec);

    std::shared_ptr<IAPContentData> m_IAPContentData;
    engine::Ref<IAPController> iapController;
    engine::Ref<World> world;
    VideoOffer video{*this, "NONE", VideoOffer::Order::RewardFirst};
};

}  // namespace velmora

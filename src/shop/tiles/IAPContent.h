#pragma once

#include <functional>
#include <map>

#include "core/assets/AssetLoader.h"
#include "core/numbers/SuperBigFloat.h"
#include "platform/ui/Graphic.h"
#include "rewards/ads/VideoOffer.h"

namespace engine {
class Button;
class Image;
class Label;
class VideoPlayer;
}  // namespace engine

namespace velmora {

class IAPAdditionalDescription;
class IAPController;
class LevelUpRewardSlot;
class World;
struct Checkout;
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
    engine::Wired<engine::Label> txtOriginalPrice{this, "txtOriginalPrice"},
        txtDiscountPercent{this, "txtDiscountPercent"};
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

    // The product's clip, on a layout that has a player: it plays in the icon's place once it has loaded.
    engine::Wired<engine::VideoPlayer> videoPlayer{this, "videoPlayer"};

    // What the video events say of where the video was shown.
    std::string _adType, _adPlacement = "NONE";

    bool IsFromInfoPanel = false;  // the tile then only raises onTap, and the pop-up buys

    // A null argument keeps its value from the call before.
    void Initialize(std::shared_ptr<IAPContentData> iapContentData, IAPController* controller, World* parkWorld);
    const std::shared_ptr<IAPContentData>& GetIAPContentData() const { return m_IAPContentData; }
    std::string GetPriceString() const;
    static std::string PriceText(const IAPContentData& row, const IAPController* controller);
    // A store row's price: the store's, else the one last seen, else the sheet's. The uid is not needed.
    std::string GetRealPrice(std::string_view uid = {}) const;
    float GemPrice() const;
    int GetAmountLeft() const;
    // What a coin pack of `sec` seconds of the park's income holds; nothing without a park.
    SuperBigFloat CalculateIAPCoinReward(float sec) const;

    void SetTimerOnStartGame(float sec);
    void SetCooldownOnStartGame(float sec);

    void RefreshPrice();
    // The timers, the purchases left, the bought state and a coin pack's figure.
    void RefreshAll();
    void RefreshAmountLeft();
    void RefreshCoinAmount();

    void OnBuyTap();
    void OnInfoTap();
    // A box that a quest or a cheat gives: bought, with nothing paid.
    void OnLootBoxGained();
    // The answer to "spend the gems?": a yes spends them as a tap on a gem row does.
    void OnConfirmPurchaseWithGem(bool isConfirm);
    // An empty clip leaves the icon showing.
    void OnVideoLoaded(AssetLoader::Clip clip);
    static void ShowNoConnectionNativeDialog();

private:
    void Awake() override;
    void RegisterEvent();

    bool Shows(std::string_view uid) const;
    void ShowTexts();
    void ShowBooster();
    void ShowBadges();
    void ShowRewards();
    void ShowBonusLines();
    void ShowShortLines();
    void ShowRewardSlots();
    void ShowPicture();
    void ShowOwnership();
    void CheckStateCountdown();
    void CheckStateCooldown();
    void CheckStateDailyRewardCooldown();
    // A purchase as it stood at the tap: it completes even when the tile is gone by then.
    struct Sale {
        std::shared_ptr<IAPContentData> row;
        engine::Vec3 position;
        engine::Ref<IAPContent> tile;
        std::string tileName, adType, adPlacement;
    };
    Checkout CheckoutFor(std::shared_ptr<IAPContentData> row);
    static void OnIAPPaid(const Sale& sale);
    static void OnWatchAdsComplete(const Sale& sale, bool isSuccess);
    void OnCountdown(const std::string& uid, float sec);
    void OnCooldown(const std::string& uid, float sec);
    void OnCooldownFinish(const std::string& uid);
    void OnIAPBoughtSuccess();
    void DailyRewardInventory_onTimeCount(const std::string& uid, float time);

    std::shared_ptr<IAPContentData> m_IAPContentData;
    engine::Ref<IAPController> iapController;
    engine::Ref<World> world;
    bool isRegisterdTimerEvent = false;
    VideoOffer video{*this, "NONE", VideoOffer::Order::RewardFirst};
};

}  // namespace velmora

#pragma once

#include <map>

#include "platform/ui/Graphic.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class IAPAdditionalDescription;
class IAPController;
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
    engine::Ref<engine::Label> txtDailyRewardCooldown, txtDailyDealDayProgress;
    engine::Ref<engine::Object> objDescription, objCurrencyIcon, objInfo, objBuy, objPurchased, objAmountLeft;
    engine::Ref<engine::Object> objCommon, objRare, objEpic, objHot, objOneTimeDeal, objMostPopular, objTimesValue;
    engine::Ref<engine::Object> countdownObj, objCooldown;
    engine::Ref<engine::Object> objDailyDealDayProgress;
    engine::Ref<engine::Object> objDailyRewardCooldown, objDailyRewardReadyToCollect;
    std::vector<engine::Ref<engine::Object>> objsAds;
    std::vector<engine::Ref<engine::Object>> objsShownByInfoPanel;       // what a pop-up around the tile says itself
    std::vector<engine::Ref<IAPAdditionalDescription>> objsRewardBonus;  // one slot for each reward, in order
    std::map<std::string, engine::Color, std::less<>> boosterColors;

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

private:
    void Awake() override;

    bool Shows(std::string_view uid) const;
    void ShowTexts();
    void ShowBooster();
    void ShowBadges();
    void ShowRewards();
    void ShowOwnership();
    void OnCountdown(const std::string& uid, float sec);

    std::shared_ptr<IAPContentData> m_IAPContentData;
    engine::Ref<IAPController> iapController;
    engine::Ref<World> world;
};

}  // namespace velmora

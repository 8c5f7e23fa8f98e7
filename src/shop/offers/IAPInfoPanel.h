#pragma once

#include "platform/scene/Component.h"
#include "rewards/ads/VideoOffer.h"
#include "shop/catalogue/IAPData.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
class VideoPlayer;
}  // namespace engine

namespace velmora {

class IAPAdditionalDescription;
class IAPContent;
class IAPController;
class IAPPanel;
class StructuresData;
class UI_Panel;
struct IAPContentData;

// A pop-up that presents and sells one offer. Every instance hears every request, and the one that serves the row
// answers. A request that shows nothing changes and records nothing, so what is on show is always what is sold.
// It draws its own picture (a clip when the row's art has one), value badge and price over a copy of the shop's tile,
// whose own buy button buys through the pop-up too. Rows of an event season have a layout of their own.
class IAPInfoPanel : public engine::Component {
public:
    using UidEvent = engine::Event<const std::string&>;

    static inline engine::Event<const IAPContentData&, engine::Vec3> onBought;
    static inline engine::Event<> onHide, onClosePanel;
    static inline engine::Event<> onShow;  // nothing raises it yet
    static inline UidEvent onStaffInfoTap;
    // Asks the shop for the tile template of the row: its answer is IAPPanel::onFoundIAPContentToSpawn.
    static inline UidEvent onCallToSpawnIAPContent;
    // The row being asked for: of every instance that hears the shop's answer, only the one showing it places a tile.
    static inline std::string currentID;
    // The product id, and "force" or "user".
    static inline engine::Event<const std::string&, const std::string&> onIAPEventPrompt;
    static inline UidEvent onForceImpression, onUserImpression, onForceTry, onUserTry, onForceSuccess, onUserSuccess;

    std::string specificPack;  // the one row that this instance is reserved for, if any
    bool isNoAdsPanel = false;
    std::string noAdsOffer_UID;
    std::vector<engine::Ref<UI_Panel>> uiPanelsShowNoAdsOfferWhenClosed;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Ref<engine::Button> btnShop, btnClose, btnStaffInfo;
    engine::Ref<engine::Label> txtHeader, txtRealPrice, expireCountdownTimer, txtCooldownTimer, txtTimesValue;
    engine::Ref<engine::Label> txtIAPDescription, txtCountdownTimer;
    // The price before a discount and the saving; nothing in the catalogue is marked down yet, so they stay put away.
    engine::Wired<engine::Label> txtOriginalPrice{this, "txtOriginalPrice"},
        txtDiscountPercent{this, "txtDiscountPercent"};
    std::vector<engine::Ref<engine::Object>> objsDiscount;
    engine::Wired<engine::Image> imgIcon{this, "imgIcon"};
    engine::Wired<engine::VideoPlayer> videoPlayer{
        this, "videoPlayer"};  // plays instead of the icon when the row's art has a clip
    engine::Wired<engine::Object> toParentIAPContent{this, "toParentIAPContent"},
        objCurrencyIcon{this, "objCurrencyIcon"}, objCountdown{this, "objCountdown"}, objCooldown{this, "objCooldown"},
        objBuy{this, "objBuy"}, objPurchased{this, "objPurchased"};
    engine::Wired<engine::Object> timesValueBadge{this, "timesValueBadge"}, objNormalIAP{this, "objNormalIAP"},
        objEventIAP{this, "objEventIAP"}, objIAPDescription{this, "objIAPDescription"};
    std::vector<engine::Ref<engine::Object>> objsAds;  // shown on the price of a row that a video pays for
    engine::Wired<IAPContent> iapContentEvent{
        this, "iapContentEvent"};  // the event season's own tile, in place of the shop's copy
    // The tile copy's object and its one-time-deal badge, and the line that a staff member takes, which nothing moves.
    engine::Ref<engine::Object> objIAPContent, objOneTimeDeal, staffEntryObj;
    std::vector<engine::Ref<IAPAdditionalDescription>> iapAdditionalDescriptions;

    // Opened by the game: at most once in a save, or as often as asked.
    void ForceShow(const std::string& iap_uid);
    void ForceShowWithoutSave(const std::string& iap_uid) { Show(iap_uid, Opener::Game); }
    // Opened by the player.
    void ManualShow(const std::string& iap_uid) { Show(iap_uid, Opener::Player); }
    // The same, but analytics hears nothing of it.
    void ManualShowNoImpression(const std::string& iap_uid) { Show(iap_uid, Opener::Unreported); }

    // A store row's price: the store's, else the one last seen, else the sheet's. The uid is not needed.
    std::string GetRealPrice(std::string_view uid = {}) const;
    // Write the offer's time left, or the rest before it can be bought again, on the pop-up and its tile.
    void SetTimerOnStartGame(float sec);
    void SetCooldownOnStartGame(float sec);
    void OnExpired();
    void OnCooldownEnd() { RefreshData(); }
    static void ShowNoConnectionNativeDialog();

protected:
    // Places a copy of the shop's tile for the row, from the template that the shop uses for it.
    virtual void OnFoundIAPContentToSpawn(const engine::Template& iapContentTemplate,
                                          IAPContentRewardData::StoreType storeType);

private:
    enum class Opener { Game, Player, Unreported };

    static inline std::vector<std::string> specialPacks;
    static inline const engine::ResetOnShutdown reset{specialPacks, currentID};

    VideoOffer video{*this, "IAPInfoPanel", VideoOffer::Order::RewardFirst};

    void Awake() override;
    void OnDestroy() override { std::erase(specialPacks, specificPack); }

    // When it opens: IAPInfoPanelTriggers.cpp
    void ListenForRequests();
    void ListenForVideos();
    bool IsUsingThis(const IAPContentData& row) const;
    bool Show(const std::string& iap_uid, Opener requester);
    void OnCloseButtonTap();

    // What it shows and sells: IAPInfoPanel.cpp
    bool Shows(std::string_view uid) const;
    void RefreshData();
    void ShowLayout();

    void ShowPicture();
    void ShowIcon();
    void ShowPrice();
    void ShowRewardLines();
    void StartCountdownCoroutine();
    void StartCooldownCoroutine();
    void IAPCountdownInventory_onCountDown(const std::string& uid, float sec);
    void IAPCountdownInventory_onCountDownCooldown(const std::string& uid, float sec);
    void OnSpriteLoaded(const engine::Sprite& sprite);
    static void Report(bool isForce, bool isSilent, const UidEvent& forced, const UidEvent& asked,
                       const std::string& uid);
    void ReportImpression() const;
    void OnShopTap();
    // The tile copy's own buy button: the pop-up buys.
    void OnIAPContentTap(const IAPContentData& /*row*/, engine::Vec3 /*position*/, IAPContent* /*tile*/,
                         bool /*isAds*/) {
        OnShopTap();
    }
    void OnStaffInfoTap() { onStaffInfoTap(currentStaff); }
    void OnTurnOff();

    engine::Ref<IAPController> iapController;
    engine::Ref<IAPPanel> iapPanel;
    engine::Ref<IAPContent> iapContent;
    std::shared_ptr<IAPContentData> iapContentData;
    std::shared_ptr<StructuresData> structuresData;  // the structure that the row gives, if any
    std::string currentStaff;                        // the staff member that the row gives, for the staff button
    bool isForceShow = false;                        // the game opened it, not the player
    bool isNoFireImpression = false;                 // analytics hears nothing of this show
};

// The instance for the no-ads offers.
class NoAdsPanel : public IAPInfoPanel {
public:
    NoAdsPanel() { isNoAdsPanel = true; }
};

}  // namespace velmora

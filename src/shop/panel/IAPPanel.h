#pragma once

#include "platform/scene/Component.h"
#include "shop/catalogue/IAPData.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class ScrollList;
struct StorePurchase;
}  // namespace engine

namespace velmora {

class IAPContent;
class IAPContentRow;
class IAPController;
class IAPGroupContent;
class UI_Panel;
class World;
struct IAPContentData;

// The shop window, and the one routine that grants a catalogue item. Whatever is bought waits in the save until the
// player collects it (see UncollectedPurchases). Its object stays active, so the offers' clocks run while it is closed.
class IAPPanel : public engine::Component {
public:
    using UidEvent = engine::Event<const std::string&>;

    // After every build of the shop.
    static inline engine::Event<IAPController&, IAPPanel&> onInitialized;
    // The answer to an offer pop-up's request for a row's tile: the template and the row's kind.
    static inline engine::Event<const engine::Template&, IAPContentRewardData::StoreType> onFoundIAPContentToSpawn;
    static inline engine::Event<const std::string&, const std::string&, float, float> onAdsPrompt;
    // A purchase waits for Collect: always true, its uid, and whether it cost no money.
    static inline engine::Event<bool, const std::string&, bool> onFinishBought;
    static inline engine::Event<> onIAPBoughtCallbackFinish;
    // A booster's uid, and how many of it.
    static inline engine::Event<const std::string&, int> onBoosterMultiplerBought;
    // The chest's row, its price text, and whether to hide the buy-again buttons. The box must be rolled at once.
    static inline engine::Event<const IAPContentData&, const std::string&, bool> onLootBoxBought;
    static inline RewardEvent onRewardSendPosition;
    // After the grant of an item sold for real money.
    static inline engine::Event<const IAPContentData&, IAPController&> onIAPBoughtSuccess;
    static inline engine::Event<const IAPContentData&, IAPController&> onIAPBoughtSuccessForAnalytic;
    static inline engine::Event<const std::vector<std::string>&> onRestoreSuccess;
    static inline UidEvent onCoinBought, onCoinBoosterBought, onUserTry, onUserSuccess;
    static inline UidEvent onStarterPackUserImpression, onStarterPackUserTry, onStarterPackUserSuccess;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::ScrollList> scrollRect{this, "scrollRect"};
    engine::Template contentRow;
    engine::Template contentBigPopular, contentBigEventSeason, contentBigSpecialOffers, contentBigDailyDeals;
    engine::Template contentSmallGems, contentSmallCoins, contentSmallChests, contentBigChests;
    engine::Template contentSmallCoinBooster, contentBigCoinBooster, contentBigNoAds;
    engine::Wired<IAPGroupContent> groupPopularContent{this, "groupPopularContent"},
        groupEventSeasonContent{this, "groupEventSeasonContent"},
        groupSpecialOffersContent{this, "groupSpecialOffersContent"};
    engine::Wired<IAPGroupContent> groupGemsContent{this, "groupGemsContent"},
        groupDailyDealsContent{this, "groupDailyDealsContent"}, groupBoosterContent{this, "groupBoosterContent"};
    engine::Wired<IAPGroupContent> groupCoinsContent{this, "groupCoinsContent"},
        groupChestsContent{this, "groupChestsContent"}, groupNoAdsContent{this, "groupNoAdsContent"};
    engine::Ref<IAPController> iapController;

    // Builds the shop anew from the catalogue and the save.
    void Initialize();
    // The tiles of the current build, in catalogue order.
    const std::vector<engine::Ref<IAPContent>>& m_iapContents() const { return iapContents; }
    IAPContent* FindTile(std::string_view uid) const;
    // The rows of small tiles of the current build.
    const std::vector<engine::Ref<IAPContentRow>>& IAPContentRows() const { return iapContentRows; }
    // The row's tile in the shop.
    const engine::Template& TemplateFor(const IAPContentData& row) const;
    // The row's tile in a pop-up, which is the shop's for every row but the big chest. A row that the catalogue lacks
    // gets no answer.
    void OnCallToSpawnIAPContent(const std::string& iap_uid);
    void RefreshLayout();

    void OnIAPShopBoosterTap();
    void OnIAPShopChestTap();
    void ShowNoConnectionNativeDialog();
    void OnLootBoxGained(const std::string& lootBoxUID);
    void OnRepurchase(const std::string& iapUID);
    void Mail_Box_Panel_onGotIAP(const std::string& iapUID);

    // The coins that a row grants now: a coin pack's reward is seconds of the park's income.
    SuperBigFloat CoinRewardOf(const IAPContentData& row) const;

private:
    void Awake() override;
    void Update() override;

    // The window and its clocks: IAPPanel.cpp
    void OnWorldSpawned(World& spawned);
    void OnOpened();
    bool IsOnView() const;
    void OnCooldownFinish(const std::string& uid);
    void OnTimeAway(float seconds);
    std::array<IAPGroupContent*, 9> Sections() const;
    IAPGroupContent& SectionFor(const IAPContentData& row) const;
    void AddTile(const std::shared_ptr<IAPContentData>& row);
    engine::Routine RefreshLayoutCoroutine();

    // Purchases: IAPPanelGrant.cpp
    void ListenForPurchases();
    void OnIAPTap(const IAPContentData& row);
    void WaitForThankYou(const IAPContentData& row, bool isFromTile, bool isAds = false);
    void OfferUncollected();
    void OnLateDelivery(const std::string& sku);
    void Collect();
    void OnIAPBoughtCallback(const IAPContentData& row, bool isRestoreIAP, bool isGift = false);
    void GrantConsumables(const IAPContentData& row);
    bool GrantPossessions(const IAPContentData& row);
    void UseUpOnePurchase(const IAPContentData& row);
    void ReportTilePurchase(const IAPContentData& row);
    void OpenLootBox();
    void FlyRewards(engine::Vec3 position);
    void OnSuccessRestoreArgs(const engine::StorePurchase& args, bool isManual);
    void OnCheatRestore(const std::string& sku);
    engine::Routine SaveAtEndOfFrame();

    engine::Ref<World> world;
    std::vector<engine::Ref<IAPContent>> iapContents;
    std::vector<engine::Ref<IAPContentRow>> iapContentRows;
    engine::Ref<IAPGroupContent> targetToSnap;
    engine::RoutineHandle refreshLayoutCoroutine, saveRoutine;
    float sinceTick = 0;
    float timePass = 0;  // time away that came before the first build
    bool isStillOnPanel = false;
    std::shared_ptr<IAPContentData> collected;  // the row whose rewards are being shown
    bool isHideBuyAgain = false;
    std::vector<std::string> boughtOnTiles;  // waiting uids that analytics will hear of
    std::vector<std::string> sku_restored;
};

}  // namespace velmora

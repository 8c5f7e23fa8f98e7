/*
 * Decides when an offer pop-up opens and for which catalogue row. Events from elsewhere in the
 * game lead to a forced or a manual show. ForceShow goes through Show, which checks the row, fills
 * the panel's state and opens the window. Several panels can hear the same tap, and IsUsingThis
 * makes a panel answer just for its own rows. ForceShow records an offer in the save once it has
 * opened, so it is not forced a second time.
 */
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/support/Lists.h"
#include "platform/scene/Log.h"
#include "progression/staff/StaffPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeButton.h"
#include "rewards/adpier/SpecialVisitorsPanel.h"
#include "rewards/ads/AdManager.h"
#include "rewards/chest/WatchVideoPanel.h"
#include "rewards/lootbox/LootBoxPanel.h"
#include "shop/catalogue/Products.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/offers/IAPOfferContent.h"
#include "shop/tiles/IAPContent.h"
#include "ui/panels/UI_Panel.h"
#include "ui/panels/UI_Prewarm.h"
#include "world/islands/Island.h"

namespace velmora {

void IAPInfoPanel::ListenForRequests() {
    TutorialManager::onAfterTutorialProcess.Add(this, [this](int step, const std::string&, const std::string&) {
        if (step == 0) ForceShow(products::kStarterPack);
    });
    UpgradeButton::onRepairTap.Add(this, &IAPInfoPanel::ManualShow);
    IAPContent::onIAPInfoTap.Add(this, &IAPInfoPanel::ManualShow);
    SpecialVisitorsPanel::onSkipAdPress.Add(this, &IAPInfoPanel::ManualShow);
    WatchVideoPanel::onSkipAd.Add(this, &IAPInfoPanel::ManualShow);
    // A no-ads panel takes the video triggers instead, so the island, loot box and staff offers
    // below reach just the other panels.
    if (isNoAdsPanel) return ListenForVideos();

    Island::onForceShowIAPInfoPanel.Add(this, &IAPInfoPanel::ForceShow);
    LootBoxPanel::onForceShowIAPOfferWhenOpenFirstLootBox.Add(this, &IAPInfoPanel::ForceShow);
    StaffPanel::onForceShowIAPOffer.Add(this, &IAPInfoPanel::ForceShowWithoutSave);
    IAPOfferContent::onRepairTap.Add(this, &IAPInfoPanel::ManualShow);
}

void IAPInfoPanel::ListenForVideos() {
    IAPOfferContent::onNoAdsOfferTap.Add(this, &IAPInfoPanel::ManualShow);
    AdManager::onWatchAdsClose.Add(this, [this] {
        const auto isOpen = [](const auto& window) { return window->IsShown(); };
        // With a listed window still open the offer is not forced here; it waits for that window's
        // OnTurnOff below.
        if (std::ranges::none_of(uiPanelsShowNoAdsOfferWhenClosed, isOpen)) ForceShow(noAdsOffer_UID);
    });
    for (const auto& window : uiPanelsShowNoAdsOfferWhenClosed) {
        window->OnTurnOff.Add(this, [this] { ForceShow(noAdsOffer_UID); });
    }
}

void IAPInfoPanel::ForceShow(const std::string& iap_uid) {
    auto& shownBefore = Saved().unseenInventory.forceShowIAPInfoData;
    // Show runs before Add, so an offer refused now, for example during a prewarm, stays
    // unrecorded and can be forced later.
    if (!shownBefore.IsSeen(iap_uid) && Show(iap_uid, Opener::Game)) shownBefore.Add(iap_uid);
}

bool IAPInfoPanel::IsUsingThis(const IAPContentData& row) const {
    if (isNoAdsPanel != (row.StoreType == products::StoreType::NoAds)) return false;
    // A special pack belongs to the panel whose specificPack names it; other rows go to panels
    // with an empty specificPack.
    return Contains(specialPacks, row.UID) ? specificPack == row.UID : specificPack.empty();
}

bool IAPInfoPanel::Show(const std::string& iap_uid, Opener requester) {
    const bool isForce = requester == Opener::Game;
    // A manual request is dropped while the panel is open, whereas a forced one replaces what it
    // shows.
    if (UI_Prewarm::isPrewarming || (!isForce && uiPanel->IsShown())) return false;
    const auto row = products::Find(iap_uid);
    if (!row || !iapController) {
        engine::Log::Info("{} is null cannot repair this structures.", row ? "iapController" : "m_IAPContentData");
        return false;
    }
    if (!IsUsingThis(*row) || products::IsExpired(*row) || (isForce && products::IsOwned(*row))) return false;

    iapContentData = row;
    structuresData = Design().GetStructuresData(row->StructureReward);
    isForceShow = isForce;
    isNoFireImpression = requester == Opener::Unreported;
    RefreshData();
    uiPanel->Show();
    ReportImpression();
    return true;
}

void IAPInfoPanel::OnCloseButtonTap() {
    const auto& shownBefore = Saved().unseenInventory.forceShowIAPInfoData;
    // The event fires just between two forced offers: the starter pack has been shown and the
    // timed no-ads offer has not.
    if (shownBefore.IsSeen(products::kStarterPack) && !shownBefore.IsSeen(products::kTimedNoAds)) onClosePanel();
    TutorialManager::isShowingIAPPiers = false;
}

}  // namespace velmora

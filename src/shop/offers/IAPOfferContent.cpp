/*
 * Runs the offer buttons and turns their taps into requests for the offer pop-ups. Refresh settles
 * the badge, the timer and whether the button shows, from the catalogue, the save and the
 * connection. Between refreshes the countdown event rewrites the timer and hides the button at
 * zero. IAPOfferPanel refreshes its buttons when the shop is built, a real-money item is granted,
 * the internet returns or the tutorial ends.
 */
#include "shop/offers/IAPOfferContent.h"

#include "core/network/NetworkStatus.h"
#include "core/save/PlayerSave.h"
#include "platform/host/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/TutorialManager.h"
#include "shop/catalogue/Products.h"
#include "shop/offers/IAPInfoPanel.h"
#include "shop/panel/IAPPanel.h"
#include "shop/tiles/OptionalWidgets.h"
#include "ui/hud/SmallNotification.h"
#include "ui/text/GetTimerTextBySecond.h"

namespace velmora {

void IAPOfferContent::Awake() {
    btnTap->onClick.Add(this, &IAPOfferContent::OnTap);
    IAPCountdownInventory::onCountDown.Add(this, &IAPOfferContent::OnCountDown);
    IAPInfoPanel::onClosePanel.Add(this, [this] { onForceShowIAPOfferWhenClosePiersBundle(iapUID); });
    IAPInfoPanel::onBought.Add(this, [this](const IAPContentData& row, engine::Vec3) {
        // The event comes for a purchase of any offer, so the button reports just its own.
        if (row.UID == iapUID) onUserSuccess(iapUID);
    });
}

void IAPOfferContent::Refresh() {
    const auto row = products::Find(iapUID);
    if (!row) return;

    auto& badges = Saved().unseenInventory.notificationIAPOffer;
    const bool isNew = !badges.IsSeen(iapUID);
    // The offer is stored as not yet seen, so the badge survives further refreshes until OnTap
    // marks it seen.
    if (isNew) badges.Add(iapUID, false);
    smallNotification->SetNotification(isNew);

    ShowIf(objTimer, row->ShowTimer > 0);
    Write(txtTimer, GetTimerTextBySecond::ToStringFullMin(products::OfferTimeLeft(iapUID)));

    const bool isOnSale =
        row->Use && !products::IsOwned(*row) && !products::IsExpired(*row) && products::CooldownLeft(iapUID) <= 0;
    // Not before the tutorial is done: a purchase made during it holds its in-progress overlay until the tutorial
    // ends, and the tutorial cannot be played on under that overlay.
    const bool isShown = isOnSale && engine::Device::IsOnline() && Saved().isTutorialSuccess;
    GetObject().SetActive(isShown);
    // This is sent on every Refresh that leaves the button shown, not just when it first appears.
    if (isShown) onUserImpression(iapUID);
}

void IAPOfferContent::OnCountDown(const std::string& uid, float sec) {
    if (uid != iapUID) return;
    sec > 0 ? Write(txtTimer, GetTimerTextBySecond::ToStringFullMin(sec)) : GetObject().SetActive(false);
}

// A no-ads row raises its own event, which the no-ads pop-up listens to; other rows raise
// onRepairTap. A uid missing from the catalogue clears the badge and does nothing more.
void IAPOfferContent::OnTap() {
    Saved().unseenInventory.notificationIAPOffer.SetToSeen(iapUID);
    smallNotification->SetNotification(false);
    const auto row = products::Find(iapUID);
    if (!row) return;
    (row->StoreType == products::StoreType::NoAds ? onNoAdsOfferTap : onRepairTap)(iapUID);
    onUserTry(iapUID);
}

void IAPOfferPanel::Awake() {
    IAPPanel::onInitialized.Add(this, &IAPOfferPanel::RefreshIAPOfferContent);
    IAPPanel::onIAPBoughtSuccess.Add(this, &IAPOfferPanel::RefreshIAPOfferContent);
    NetworkStatus::onInternetOkay.Add(this, &IAPOfferPanel::RefreshIAPOfferContent);
    TutorialManager::onTutorialEnd.Add(this, &IAPOfferPanel::RefreshIAPOfferContent);
}

void IAPOfferPanel::RefreshIAPOfferContent() {
    for (const auto& button : iapOfferContent) button->Refresh();
}

}  // namespace velmora

/*
 * Fills the offer pop-up from one catalogue row, keeps its clocks current and runs its purchase.
 * RefreshData is the centre: it redraws everything from iapContentData, and a language change or
 * the end of a cooldown calls it again. The shop's tile arrives by an exchange of events, with the
 * static currentID telling the instances whose request is being answered. Pictures and payments
 * finish later, so their callbacks carry the row they were started for and compare it with the one
 * on show. Taps on the pop-up's button and on its tiles all end in OnShopTap.
 */
#include "shop/offers/IAPInfoPanel.h"

#include "core/assets/AssetLoader.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/VideoClip.h"
#include "rewards/ads/AdManager.h"
#include "shop/catalogue/Products.h"
#include "shop/panel/IAPPanel.h"
#include "shop/store/Checkout.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPAdditionalDescription.h"
#include "shop/tiles/IAPContent.h"
#include "shop/tiles/OptionalWidgets.h"
#include "shop/tiles/ProductReward.h"
#include "ui/panels/UI_Panel.h"
#include "ui/panels/UI_Switch.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "ui/text/LocalizationHelper.h"
#include "ui/widgets/Children.h"

namespace velmora {
namespace {

using products::PurchaseType;

}  // namespace

void IAPInfoPanel::Awake() {
    // The list is shared by all instances. OnDestroy takes the entry out again, so specificPack
    // must not change in between.
    if (!specificPack.empty()) specialPacks.push_back(specificPack);
    btnShop->onClick.Add(this, &IAPInfoPanel::OnShopTap);
    IAPPanel::onFoundIAPContentToSpawn.Add(this, &IAPInfoPanel::OnFoundIAPContentToSpawn);
    btnClose->onClick.Add(this, &IAPInfoPanel::OnCloseButtonTap);
    if (btnStaffInfo) btnStaffInfo->onClick.Add(this, &IAPInfoPanel::OnStaffInfoTap);
    if (iapContentEvent) {
        // The event tile is part of the pop-up, so it is wired once here; the copy of the shop's
        // tile is wired each time it is placed.
        iapContentEvent->IsFromInfoPanel = true;
        iapContentEvent->onTap.Add(this, &IAPInfoPanel::OnIAPContentTap);
    }
    uiPanel->OnTurnOff.Add(this, &IAPInfoPanel::OnTurnOff);
    // Both references are unset until the shop reports itself. Until then GetRealPrice falls back
    // to the price in the catalogue.
    IAPPanel::onInitialized.Add(this, [this](IAPController& bridge, IAPPanel& shop) {
        iapController = bridge;
        iapPanel = shop;
    });
    IAPCountdownInventory::onCountDown.Add(this, &IAPInfoPanel::IAPCountdownInventory_onCountDown);
    IAPCooldownInventory::onCooldown.Add(this, &IAPInfoPanel::IAPCountdownInventory_onCountDownCooldown);
    // It is in none of the layers that the back key searches, and the store's sheet may have come and gone since.
    UI_Switch::onBackTap.Add(this, [this] {
        // IsShown is tested first because back() needs a list that is not empty. The last test
        // keeps the pop-up from taking the back key while another panel lies on top of it.
        if (uiPanel->IsShown() && UI_Panel::allActivePanels.back() == uiPanel) UI_Switch::lastestShowUIPanel = uiPanel;
    });
    ListenForRequests();
    engine::Terms::onLanguageChanged.Add(this, [this] {
        // Many texts are put together in code, so the whole pop-up is redrawn in the new language.
        if (uiPanel->IsShown() && iapContentData) RefreshData();
    });
}

// The clock events arrive for any row, and an icon can finish loading late; both pass through this
// test before they touch the pop-up.
bool IAPInfoPanel::Shows(std::string_view uid) const {
    return uiPanel->IsShown() && iapContentData && iapContentData->UID == uid;
}

void IAPInfoPanel::IAPCountdownInventory_onCountDown(const std::string& uid, float sec) {
    // A tick of 12 rewrites the timer texts, and a tick of 0 closes the pop-up, since the offer
    // can no longer be bought.
    if (Shows(uid)) sec > 0 ? SetTimerOnStartGame(sec) : OnExpired();
}

// Once the rest is over the row can be bought again, and the pop-up shows it afresh.
void IAPInfoPanel::IAPCountdownInventory_onCountDownCooldown(const std::string& uid, float sec) {
    // Unlike an expired offer, a finished cooldown keeps the pop-up open.
    if (Shows(uid)) sec > 0 ? SetCooldownOnStartGame(sec) : OnCooldownEnd();
}

void IAPInfoPanel::OnExpired() {
    uiPanel->Hide();
}

void IAPInfoPanel::ShowNoConnectionNativeDialog() {
    AdManager::ShowNoConnectionNativeDialog();
}

void IAPInfoPanel::OnTurnOff() {
    // The frames are the clip's memory: let them go with the pop-up.
    if (videoPlayer) videoPlayer->Stop();
    onHide();
}

// Needs a row in iapContentData; callers check that first.
void IAPInfoPanel::RefreshData() {
    const IAPContentData& row = *iapContentData;
    ShowLayout();
    txtHeader->SetText(row.m_Name());
    ShowIf(timesValueBadge, row.TimesValue > 0);
    // The size tag shrinks only the x: a value of 5 becomes a full-size 5 followed by a small x.
    Write(txtTimesValue, fmt::format("{}<size=40%>x", row.TimesValue));
    // Must be set before the request goes out, because the shop's answer is compared with it and
    // can arrive within the call.
    currentID = row.UID;
    onCallToSpawnIAPContent(row.UID);
    ShowPicture();
    ShowPrice();
    ShowRewardLines();
    // The clocks come after the tile request, so that a tile placed during it receives its times
    // as well.
    StartCountdownCoroutine();
    StartCooldownCoroutine();
    // Exactly one of the two blocks is on, so a purchased row offers no buy button.
    objBuy->SetActive(!products::IsPurchased(row));
    objPurchased->SetActive(products::IsPurchased(row));
}

// The two layouts exclude each other, and both are set each time because one pop-up can show a
// normal row after an event row.
void IAPInfoPanel::ShowLayout() {
    const bool isEvent = iapContentData->BundleType == products::BundleType::EventSeason;
    ShowIf(objNormalIAP, !isEvent);
    ShowIf(objEventIAP, isEvent);
    ShowIf(objIAPDescription, isEvent);
    if (!isEvent) return;
    Write(txtIAPDescription, iapContentData->m_Description());
    if (!iapContentEvent) return;
    iapContentEvent->Initialize(iapContentData, iapController.Get(), nullptr);
    // The season's tile stands in for the picture, so it keeps all of itself; it only buys through the pop-up.
    SetAllActive(iapContentEvent->objsShownByInfoPanel, true);
}

// Falls back to the icon when there is no player, no art entry or no clip name for the row.
void IAPInfoPanel::ShowPicture() {
    const auto art = Design().GetIAPRewardData(iapContentData->UID);
    if (!videoPlayer || !art || art->videoClip.empty()) return ShowIcon();

    // The icon goes off and the old clip stops before loading starts, so nothing of the last row
    // stays under the new header.
    if (imgIcon) imgIcon->GetObject().SetActive(false);
    videoPlayer->Stop();
    videoPlayer->GetObject().SetActive(true);
    const auto onLoaded = [this, uid = iapContentData->UID](AssetLoader::Clip clip) {
        // The clip may arrive after the pop-up has moved on. If A is opened and then B, the clip
        // of A finds the UID of B here and is dropped.
        if (!iapContentData || iapContentData->UID != uid) return;
        // A clip that is not there leaves the row its icon rather than an empty frame.
        clip ? videoPlayer->Play(std::move(clip)) : ShowIcon();
    };
    // The pop-up holds the one copy, so it goes when the pop-up lets go of it.
    AssetLoader::LoadVideoClip(art->videoClip, this, onLoaded, true);
}

void IAPInfoPanel::ShowIcon() {
    if (videoPlayer) videoPlayer->GetObject().SetActive(false);
    if (!imgIcon) return;
    // The image stays off until its own sprite has loaded, so the icon of an earlier row is not
    // seen in the meantime.
    imgIcon->GetObject().SetActive(false);
    const auto onLoaded = [this, uid = iapContentData->UID](const engine::Sprite& icon) {
        if (Shows(uid)) OnSpriteLoaded(icon);
    };
    AssetLoader::LoadSprite(Design().GetIAPRewardIcon(iapContentData->UID), this, onLoaded);
}

void IAPInfoPanel::OnSpriteLoaded(const engine::Sprite& sprite) {
    // An empty sprite leaves the image switched off.
    if (!imgIcon || !sprite) return;
    imgIcon->sprite = sprite;
    imgIcon->GetObject().SetActive(true);
}

// A video's price reads as its own figure by the video mark: the pop-up's button is no "watch" button.
void IAPInfoPanel::ShowPrice() {
    const IAPContentData& row = *iapContentData;
    // The marks need a price above 0. A gem row at 500 gets the currency icon, a video row at 3
    // gets the video marks and the plain text 3, and a video row at 0 gets neither and takes its
    // text from PriceText.
    const bool hasCost = products::CostOf(row) > 0;
    const bool isVideo = hasCost && row.PurchaseType == PurchaseType::WatchVideo;
    ShowIf(objCurrencyIcon, hasCost && row.PurchaseType == PurchaseType::Gem);
    SetAllActive(objsAds, isVideo);
    // The discount texts below are still written, but their objects stay off.
    SetAllActive(objsDiscount, false);
    Write(txtOriginalPrice, row.PurchaseCost);
    Write(txtDiscountPercent, "0<size=40%>%</size>");
    if (row.PurchaseType == PurchaseType::IAP) {
        txtRealPrice->SetText(GetRealPrice());
    } else {
        txtRealPrice->SetText(isVideo ? row.PurchaseCost : IAPContent::PriceText(row, iapController.Get()));
    }
}

std::string IAPInfoPanel::GetRealPrice(std::string_view /*uid*/) const {
    if (!iapContentData) return "";
    return iapController ? iapController->RealPriceOf(*iapContentData, "txt_panel_iap_content_free_00")
                         : iapContentData->PurchaseCost;
}

void IAPInfoPanel::OnFoundIAPContentToSpawn(const engine::Template& iapContentTemplate,
                                            IAPContentRewardData::StoreType storeType) {
    // Every instance hears the answer. Only one whose row is the requested one, and which serves
    // that row, goes on.
    if (!iapContentData || iapContentData->UID != currentID || !IsUsingThis(*iapContentData)) return;
    // The two sides must agree: the no-ads instance takes only no-ads templates, and the others
    // take all but those.
    if (isNoAdsPanel != (storeType == IAPContentRewardData::StoreType::NoAds)) return;
    if (iapContent) {
        // The old copy is switched off as well as destroyed, so that it does not show beside the
        // new one.
        iapContent->GetObject().SetActive(false);
        iapContent->GetObject().Destroy();
    }
    iapContent = engine::Instantiate<IAPContent>(iapContentTemplate, *toParentIAPContent);
    objIAPContent = iapContent->GetObject();
    objOneTimeDeal = iapContent->objOneTimeDeal;
    // Set before Initialize, so the tile already knows where it stands when it draws the row.
    iapContent->IsFromInfoPanel = true;
    iapContent->Initialize(iapContentData, iapController.Get(), nullptr);
    iapContent->onTap.Add(this, &IAPInfoPanel::OnIAPContentTap);
}

void IAPInfoPanel::ShowRewardLines() {
    const auto rewards = RewardsOf(*iapContentData);
    const auto chest = Design().data.iapData.GetIAPContentDataByLootBoxReward(iapContentData->ChestReward);
    // Looks for another product that sells the same loot box, so that its shop tile can illustrate
    // the line. When the row is itself that product there is nothing to borrow.
    IAPContent* chestTile = chest && chest != iapContentData ? iapPanel->FindTile(chest->UID) : nullptr;

    currentStaff.clear();
    // All lines go off first, because the last row may have filled more of them.
    for (const auto& line : iapAdditionalDescriptions) line->TurnOff();
    // The shorter list sets the limit: five rewards on four lines show the first four, and two
    // rewards leave two lines off.
    for (size_t index = 0; index < std::min(rewards.size(), iapAdditionalDescriptions.size()); ++index) {
        IAPAdditionalDescription& line = *iapAdditionalDescriptions[index];
        ShowRewardLine(line, rewards[index]);
        // Remembered for the staff button, which passes this id on when tapped.
        if (rewards[index].kind == ProductReward::Kind::Staff) currentStaff = rewards[index].staffUID;
        if (rewards[index].kind == ProductReward::Kind::LootBox && chestTile) line.ShowLootBoxType(chestTile, chest);
    }
    // Staff come first, so their line is always the first one, where the button sits.
    if (btnStaffInfo) btnStaffInfo->GetObject().SetActive(!currentStaff.empty());
}

// The blocks follow the saved clocks; the texts are written here and at each tick.
void IAPInfoPanel::StartCountdownCoroutine() {
    // No routine is started here. This sets the first state, and the onCountDown event brings the
    // later ticks.
    const float timeLeft = products::OfferTimeLeft(iapContentData->UID);
    objCountdown->SetActive(timeLeft > 0);
    SetTimerOnStartGame(timeLeft);
}

void IAPInfoPanel::StartCooldownCoroutine() {
    const float cooldown = products::CooldownLeft(iapContentData->UID);
    objCooldown->SetActive(cooldown > 0);
    SetCooldownOnStartGame(cooldown);
}

void IAPInfoPanel::SetTimerOnStartGame(float sec) {
    // Called on opening and at each tick, so the pop-up and its tile copy show the same time.
    Write(txtCountdownTimer, GetTimerTextBySecond::ToStringFullMin(sec));
    expireCountdownTimer->SetText(LocalizationHelper::GetTerm("Game/txt_expires_in", "Expires in:") + " " +
                                  GetTimerTextBySecond::ToStringFullMin(sec));
    if (iapContent) iapContent->SetTimerOnStartGame(sec);
}

void IAPInfoPanel::SetCooldownOnStartGame(float sec) {
    txtCooldownTimer->SetText(GetTimerTextBySecond::ToStringFullMin(sec));
    if (iapContent) iapContent->SetCooldownOnStartGame(sec);
}

void IAPInfoPanel::Report(bool isForce, bool isSilent, const UidEvent& forced, const UidEvent& asked,
                          const std::string& uid) {
    // Picks one event of the pair: forced when the game opened the pop-up, asked when the player
    // did. A silent show raises neither.
    if (!isSilent) (isForce ? forced : asked)(uid);
}

void IAPInfoPanel::ReportImpression() const {
    // A silent show also leaves the controller's flag and the prompt event alone.
    if (isNoFireImpression) return;
    Report(isForceShow, false, onForceImpression, onUserImpression, iapContentData->UID);
    IAPController::isForceToBuyIAP = isForceShow;
    onIAPEventPrompt(iapContentData->Sku, IAPController::TriggerType());
}

void IAPInfoPanel::OnShopTap() {
    const auto row = iapContentData;
    // During the cooldown a tap does nothing and is not reported as a try.
    if (!row || products::CooldownLeft(row->UID) > 0) return;
    // Reported before payment starts, so an attempt that is broken off still counts as a try.
    Report(isForceShow, isNoFireImpression, onForceTry, onUserTry, row->UID);

    // Everything is captured by value as it stood at the tap, because payment can end after the
    // pop-up has closed, gone or turned to another row. Report is static for the same reason.
    const auto onPaid = [row, isForce = isForceShow, isSilent = isNoFireImpression,
                         position = btnShop->GetObject().Position(),
                         popUp = engine::Ref(this)](Checkout::Tender tender) {
        // Only a payment in money raises the success events; gems and videos are just logged.
        if (tender == Checkout::Tender::Money) {
            Report(isForce, isSilent, onForceSuccess, onUserSuccess, row->UID);
        } else {
            engine::Log::Info("OnBuyTap >> {} Success: {}",
                              tender == Checkout::Tender::Gems ? "Hard Currency Paid" : "Rewarded Video Watched",
                              row->m_Name());
        }
        onBought(*row, position);
        // onBought is raised in any case, but the pop-up closes only if it still shows the bought
        // row. If it has moved from A to B by the time A is paid, B stays open.
        if (popUp && popUp->Shows(row->UID)) popUp->uiPanel->Hide();
    };
    Checkout{.onPaid = onPaid, .video = &video}.Charge(*row, iapController.Get());
}

}  // namespace velmora

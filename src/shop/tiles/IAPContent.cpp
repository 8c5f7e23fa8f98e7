/*
 * Shows one catalogue row as a shop tile and carries a tap on it through to a purchase. Initialize
 * stores the row, enters its clock and purchase count in the save, draws the parts that depend on
 * the row alone, and ends with RefreshAll for the parts that change with time and purchases.
 * Events from the saved inventories reach the tile by uid and redraw what they touch. A tap builds
 * a Checkout that holds the row and the tile's details by value, and payment comes back as the
 * static onBought event. The end of a purchase, told by IAPPanel, runs RefreshAll again.
 */
#include "shop/tiles/IAPContent.h"

#include <chrono>

#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "platform/scene/Log.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/VideoClip.h"
#include "rewards/ads/AdManager.h"
#include "rewards/lootbox/LevelUpRewardSlot.h"
#include "shop/catalogue/Products.h"
#include "shop/panel/IAPPanel.h"
#include "shop/store/Checkout.h"
#include "shop/store/IAPController.h"
#include "shop/tiles/IAPAdditionalDescription.h"
#include "shop/tiles/OptionalWidgets.h"
#include "shop/tiles/ProductReward.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "ui/widgets/Children.h"
#include "world/World.h"

namespace velmora {
namespace {

using products::PurchaseType;
using products::StoreType;
using RewardType = RewardData::RewardType;

// The boosters whose multiplier has a font of its own, in the order of `fonts`.
constexpr std::array<std::string_view, 4> kBoostersWithFonts = {"BC03", "BC04", "BC05", "BC06"};

// One currency of a row with its amount for a single payment. The loops that read it skip an
// amount of zero or less but still count its place.
struct CurrencyReward {
    RewardType type;
    float amount;
};

// Coins, gems and hearts: the order of the bonus lines, and of the slots when no structure takes the first.
std::array<CurrencyReward, 3> CurrenciesOf(const IAPContentData& row) {
    return {
        {{RewardType::Coin, row.CoinReward}, {RewardType::Gem, row.GemReward}, {RewardType::Heart, row.HeartReward}}};
}

// A daily deal pays its amount on each of its days, and says what it pays in all.
std::string TotalText(const IAPContentData& row, float amount) {
    return AmountText(products::IsDailyDeal(row) ? amount * products::kDailyDealDays : amount);
}

// Each test adds 1 when it holds, so 100 coins with a chest make 2 and coins alone make 1. A
// booster is not counted. ShowRewards takes 2 as the start of a bundle.
int RewardKinds(const IAPContentData& row) {
    return (row.CoinReward > 0) + (row.GemReward > 0) + (row.HeartReward > 0) + !row.ChestReward.empty() +
           !row.StructureReward.empty();
}

// Picks the term by the largest unit that the duration fills, and hands it every number whichever
// term it is. 5400 seconds pick the hour term with DAY 0, HOUR 1, MIN 30 and SEC 0.
std::string BoosterText(const BoosterContentData::Data& booster) {
    using namespace std::chrono;
    const seconds span(static_cast<long>(booster.Booster_Duration));
    // The order matters, as the first test that holds wins: exactly 86400 seconds read as a day,
    // 86399 as hours, and zero or less as forever.
    const char* unit = span <= 0s     ? "forever"
                       : span >= 24h  ? "day"
                       : span >= 1h   ? "hour"
                       : span >= 1min ? "min"
                                      : "sec";
    // Whole days are taken off first, so the hours stay below 24: 93784 seconds give DAY 1, HOUR
    // 2, MIN 3 and SEC 4.
    const hh_mm_ss rest(span % 24h);
    return engine::Term(fmt::format("txt_panel_iap_content_coin_booster_{}_00", unit),
                        {{"MULTIPLIER", engine::FormatNumber(booster.Booster_Multiplier, "f0")},
                         {"DAY", span / 24h},
                         {"HOUR", rest.hours().count()},
                         {"MIN", rest.minutes().count()},
                         {"SEC", rest.seconds().count()}});
}

// Shows the block only while its clock runs; a layout without the text keeps the block hidden.
void ShowTimer(const engine::Ref<engine::Object>& block, const engine::Ref<engine::Label>& text, float seconds) {
    ShowIf(block, text && seconds > 0);
    Write(text, GetTimerTextBySecond::ToStringFullMin(seconds));
}

}  // namespace

void IAPContent::Awake() {
    _adType = AdManager::kAdType;
    // The buy button is used here and in the tap methods without a check, so a layout must have
    // it; the info button may be absent.
    buy->onClick.Add(this, &IAPContent::OnBuyTap);
    if (btnInfo) btnInfo->onClick.Add(this, &IAPContent::OnInfoTap);
    RegisterEvent();
}

// The handlers go with the tile when it is destroyed.
void IAPContent::RegisterEvent() {
    // The exchange gives back the old flag while setting it, so a second call leaves here and no
    // handler is added twice.
    if (std::exchange(isRegisterdTimerEvent, true)) return;
    IAPCountdownInventory::onCountDown.Add(this, &IAPContent::OnCountdown);
    IAPCooldownInventory::onCooldown.Add(this, &IAPContent::OnCooldown);
    IAPCooldownInventory::onCooldownFinish.Add(this, &IAPContent::OnCooldownFinish);
    DailyRewardInventory::onTimeCount.Add(this, &IAPContent::DailyRewardInventory_onTimeCount);
    IAPPanel::onIAPBoughtCallbackFinish.Add(this, &IAPContent::OnIAPBoughtSuccess);
}

// The inventory events reach every registered tile, so handlers use this to pick out their own
// row. It is false until a row is set.
bool IAPContent::Shows(std::string_view uid) const {
    return m_IAPContentData && m_IAPContentData->UID == uid;
}

void IAPContent::OnCountdown(const std::string& uid, float sec) {
    // A tick with time left rewrites the text alone; whether the clock's block shows is settled by
    // CheckStateCountdown.
    if (!Shows(uid)) return;
    // A layout without a clock keeps showing the offer until it runs out.
    sec > 0 ? SetTimerOnStartGame(sec) : GetObject().SetActive(false);
}

void IAPContent::OnCooldown(const std::string& uid, float sec) {
    // A tick of zero is passed over, because the end of a cooldown has its own event, which
    // redraws the whole tile.
    if (Shows(uid) && sec > 0) SetCooldownOnStartGame(sec);
}

// The shop refills the purchases once for all its tiles (IAPPanel::OnCooldownFinish); each tile shows the result.
void IAPContent::OnCooldownFinish(const std::string& uid) {
    // Three nulls keep the row, controller and world that the tile has, so this redraws the same
    // row.
    if (Shows(uid)) Initialize(nullptr, nullptr, nullptr);
}

// Any purchase may have changed what the tile shows: a daily deal now owned, a bundle bought, purchases used up.
void IAPContent::OnIAPBoughtSuccess() {
    RefreshAll();
}

void IAPContent::DailyRewardInventory_onTimeCount(const std::string& uid, float /*time*/) {
    // The time in the event is not needed: ShowOwnership reads the deal from the save, and redraws
    // its clock, its day and its collect mark together.
    if (Shows(uid)) ShowOwnership();
}

void IAPContent::SetTimerOnStartGame(float sec) {
    Write(txtCountdownTimer, GetTimerTextBySecond::ToStringFullMin(sec));
}

void IAPContent::SetCooldownOnStartGame(float sec) {
    Write(txtCooldownTimer, GetTimerTextBySecond::ToStringFullMin(sec));
}

// Showing a row

void IAPContent::Initialize(std::shared_ptr<IAPContentData> iapContentData, IAPController* controller,
                            World* parkWorld) {
    // A null argument means "keep the one you have", which lets a caller redraw the tile without
    // knowing its row.
    if (iapContentData) m_IAPContentData = std::move(iapContentData);
    if (controller) iapController = controller;
    if (parkWorld) world = parkWorld;
    if (!m_IAPContentData) return;

    // An offer's clock starts, and its purchases are counted, from the first time any tile shows it.
    const IAPContentData& row = *m_IAPContentData;
    // The lookup stops a redraw, or a second tile with the same row, from starting a saved clock
    // afresh. The purchase count below is guarded in the same way.
    if (row.ShowTimer > 0 && !Saved().iapCountdownInventory.GetData(row.UID))
        Saved().iapCountdownInventory.Add(row.UID, row.ShowTimer);
    if (row.Amount > 0 && !Saved().iapAmountInventory.GetData(row.UID))
        Saved().iapAmountInventory.Add(row.UID, row.Amount, false);

    // From here on the steps read the row and the save, so the entries above must be in place
    // first.
    ShowTexts();
    ShowBooster();
    ShowBadges();
    ShowRewards();
    RefreshPrice();
    RefreshAll();
    // Comes after the steps above, so that none of them can show these objects again during this
    // call.
    if (IsFromInfoPanel) SetAllActive(objsShownByInfoPanel, false);
}

void IAPContent::ShowTexts() {
    const IAPContentData& row = *m_IAPContentData;
    // A coin pack is headed by its description; other rows use their name.
    Write(txtName, row.StoreType == StoreType::Coin ? row.m_Description() : row.m_Name());
    Write(txtDesc, row.m_Description());
    ShowIf(objDescription, !row.m_Description().empty());
    // Clears the amount for a row without gems, so a reused tile does not keep the last one.
    // RefreshCoinAmount fills it in later for a coin pack, which is why RefreshAll must run after
    // this.
    Write(txtAmount, row.GemReward > 0 ? AmountText(row.GemReward) : "");
    ShowPicture();
}

// The icon first; a row whose art has a clip then plays it in the icon's place, once it has loaded.
void IAPContent::ShowPicture() {
    if (!imgIcon) return;
    // A tile can be given another row, so the former row's clip is stopped before the new icon
    // shows.
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->GetObject().SetActive(false);
    }
    imgIcon->GetObject().SetActive(true);
    imgIcon->sprite = Design().GetIAPRewardIcon(m_IAPContentData->UID);

    const auto art = Design().GetIAPRewardData(m_IAPContentData->UID);
    if (!videoPlayer || !art || art->videoClip.empty()) return;
    // The uid is held by value because the tile may show another row by the time the clip has
    // loaded; the clip is then dropped.
    const auto onLoaded = [this, uid = m_IAPContentData->UID](AssetLoader::Clip clip) {
        if (Shows(uid)) OnVideoLoaded(std::move(clip));
    };
    AssetLoader::LoadVideoClip(art->videoClip, this, onLoaded);
}

void IAPContent::OnVideoLoaded(AssetLoader::Clip clip) {
    // Without a clip the icon stays, since it is hidden further down, after playback has been
    // started.
    if (!videoPlayer || !clip) return;
    videoPlayer->Play(std::move(clip));
    videoPlayer->GetObject().SetActive(true);
    if (imgIcon) imgIcon->GetObject().SetActive(false);
}

void IAPContent::ShowBooster() {
    const auto booster = Design().data.boosterData.GetData(m_IAPContentData->BoosterReward);
    // A row whose booster is not in the table leaves the booster widgets as they are.
    if (!booster) return;
    Write(txtBoosterMultiplier, MultiplierText(booster->data.Booster_Multiplier));
    Write(txtBoosterDescription, BoosterText(booster->data));
    if (!imgOutlineColor) return;
    const auto color = boosterColors.find(booster->uniqueID);
    if (color != boosterColors.end()) imgOutlineColor->color = color->second;
    const auto font = std::ranges::find(kBoostersWithFonts, booster->uniqueID);
    // BC05 gives 2. An id outside the list gives 4, which the size check below turns away as long
    // as fonts holds no more than four.
    const auto index = static_cast<size_t>(font - kBoostersWithFonts.begin());
    if (txtBoosterMultiplier && index < fonts.size() && fonts[index]) fonts[index](*txtBoosterMultiplier);
}

void IAPContent::ShowBadges() {
    const IAPContentData& row = *m_IAPContentData;
    // Rarity runs in bands: 1 and 2 are common, 3 and 4 rare, 5 epic. Any other value shows none
    // of the three badges.
    ShowIf(objCommon, row.Rarity == 1 || row.Rarity == 2);
    ShowIf(objRare, row.Rarity == 3 || row.Rarity == 4);
    ShowIf(objEpic, row.Rarity == 5);
    ShowIf(objOneTimeDeal, row.IsOneTimeDeal);
    ShowIf(objHot, row.IsHot);
    ShowIf(objMostPopular, row.IsMostPopular);
    ShowIf(objTimesValue, row.TimesValue > 0);
    Write(txtTimesValue, MultiplierText(static_cast<float>(row.TimesValue)));
    ShowIf(objInfo, row.PurchaseType != PurchaseType::WatchVideo);
    // An Amount of zero or less means that the row's purchases are not counted, so there is
    // nothing left to tell.
    ShowIf(objAmountLeft, row.Amount > 0);
}

void IAPContent::ShowRewards() {
    const IAPContentData& row = *m_IAPContentData;
    // Gems with hearts use the layout with rewards; gems alone use the plain one, where the
    // description is enough.
    const bool hasRewards = RewardKinds(row) >= 2;
    ShowIf(objDescriptionWithRewards, hasRewards);
    ShowIf(objDescriptionWithoutRewards, !hasRewards);
    ShowBonusLines();
    ShowShortLines();
    ShowRewardSlots();

    const bool isDailyDeal = products::IsDailyDeal(row);
    ShowIf(objTotalDailyReward, isDailyDeal);
    if (isDailyDeal) Write(txtTotalDailyReward, row.m_DescriptionShort1());
}

void IAPContent::ShowBonusLines() {
    const IAPContentData& row = *m_IAPContentData;
    // An empty text hides a line, so lines that the former row filled do not linger. The entries
    // are used unchecked and must be set.
    for (const auto& line : objsAdditionalBonus) line->Initialize("");
    for (size_t index = 0; const CurrencyReward& reward : CurrenciesOf(row)) {
        const size_t position = index++;
        if (reward.amount <= 0 || position >= objsAdditionalBonus.size()) continue;
        objsAdditionalBonus[position]->Initialize(TotalText(row, reward.amount), Design().GetCurrencyIcon(reward.type));
    }
}

void IAPContent::ShowShortLines() {
    const std::string text = m_IAPContentData->m_DescriptionShort1();
    // Both groups get the same text, in their first line; the others stay hidden, and with an
    // empty text so does the first.
    for (const auto* lines : {&objsAdditional, &objsAdditionalGroup2}) {
        for (const auto& line : *lines) line->Initialize("");
        if (!text.empty() && !lines->empty()) lines->front()->Initialize(text);
    }
}

void IAPContent::ShowRewardSlots() {
    const IAPContentData& row = *m_IAPContentData;
    for (const auto& slot : objsRewardBonus) slot->TurnOff();
    if (objsRewardBonus.empty()) return;

    // A structure is the whole point of its bundle: it takes the first slot alone.
    if (!row.StructureReward.empty()) {
        objsRewardBonus.front()->SetData(Design().GetStructuresIcon(row.StructureReward, false), false,
                                         std::string_view{}, Design().GetStructuresName(row.StructureReward));
        // Leaving here keeps the currencies out of the other slots, which were turned off above.
        return;
    }
    for (size_t index = 0; const CurrencyReward& reward : CurrenciesOf(row)) {
        // Places are fixed as in ShowBonusLines: a row with hearts alone fills slot 2, and shows
        // nothing here if the layout has two slots.
        const size_t position = index++;
        if (reward.amount <= 0 || position >= objsRewardBonus.size()) continue;
        objsRewardBonus[position]->SetData(Design().GetCurrencyIcon(reward.type), true, TotalText(row, reward.amount),
                                           Design().GetRewardName(reward.type));
    }
}

void IAPContent::RefreshPrice() {
    if (!m_IAPContentData) return;
    const PurchaseType type = m_IAPContentData->PurchaseType;
    // A row that costs nothing gets neither the video mark nor the gem icon, to match PriceText,
    // which then reads as free.
    const bool hasCost = products::CostOf(*m_IAPContentData) > 0;
    SetAllActive(objsAds, hasCost && type == PurchaseType::WatchVideo);
    ShowIf(objCurrencyIcon, hasCost && type == PurchaseType::Gem);
    Write(txtOriginalPrice, m_IAPContentData->PurchaseCost);
    Write(txtNewPrice, PriceText(*m_IAPContentData, iapController.Get()));
    // Nothing in the catalogue is marked down yet, so the old price and the saving stay put away.
    SetAllActive({discountObj, originalPriceObj, objDiscountSpacing}, false);
    Write(txtDiscountPercent, "0<size=40%>%</size>");
}

std::string IAPContent::PriceText(const IAPContentData& row, const IAPController* controller) {
    // Cost is tested before the way of paying, so a video row without a cost reads as free and not
    // as an advert to watch.
    if (products::CostOf(row) <= 0) return engine::Term("txt_panel_coin_booster_content_free_00");
    if (row.PurchaseType == PurchaseType::WatchVideo)
        return engine::Term("txt_panel_coin_booster_content_watch_ads_00");
    // Without a controller a store product falls through to the workbook's cost.
    // IAPAdditionalDescription relies on this when it passes null for a tile that is gone.
    if (row.PurchaseType == PurchaseType::IAP && controller) return controller->RealPriceOf(row);
    return row.PurchaseCost;
}

std::string IAPContent::GetRealPrice(std::string_view /*uid*/) const {
    // The uid plays no part: the answer is for the tile's own row. Unlike PriceText, this asks the
    // controller whatever the way of paying.
    if (!m_IAPContentData) return "";
    return iapController ? iapController->RealPriceOf(*m_IAPContentData) : m_IAPContentData->PurchaseCost;
}

float IAPContent::GemPrice() const {
    return m_IAPContentData ? products::CostOf(*m_IAPContentData) : 0;
}

SuperBigFloat IAPContent::CalculateIAPCoinReward(float sec) const {
    // At 10 coins a second, 3600 seconds give 36000. Boosters are left out, so a running one does
    // not swell the pack.
    return world ? world->GetIdleEarningNoBooster().Multiply(sec) : SuperBigFloat();
}

std::string IAPContent::GetPriceString() const {
    return m_IAPContentData ? PriceText(*m_IAPContentData, iapController.Get()) : "";
}

int IAPContent::GetAmountLeft() const {
    // Zero stands both for a row that is not counted and for one that is used up, so a caller who
    // must tell them apart has to look at Amount.
    if (!m_IAPContentData || m_IAPContentData->Amount <= 0) return 0;
    const auto* left = Saved().iapAmountInventory.GetData(m_IAPContentData->UID);
    // Until the save has an entry for the row, the full amount counts as left.
    return left ? left->amount : m_IAPContentData->Amount;
}

void IAPContent::RefreshAll() {
    // This check also covers CheckStateCountdown, CheckStateCooldown and ShowOwnership, which use
    // the row without testing it.
    if (!m_IAPContentData) return;
    CheckStateCountdown();
    CheckStateCooldown();
    CheckStateDailyRewardCooldown();
    RefreshAmountLeft();
    RefreshCoinAmount();
    ShowOwnership();
}

void IAPContent::CheckStateCountdown() {
    ShowTimer(countdownObj, txtCountdownTimer, products::OfferTimeLeft(m_IAPContentData->UID));
}

void IAPContent::CheckStateCooldown() {
    ShowTimer(objCooldown, txtCooldownTimer, products::CooldownLeft(m_IAPContentData->UID));
}

void IAPContent::CheckStateDailyRewardCooldown() {
    const auto* deal = Saved().dailyRewardInventory.GetData(m_IAPContentData->UID);
    // No saved deal counts as zero seconds, which hides the block.
    ShowTimer(objDailyRewardCooldown, txtDailyRewardCooldown, deal ? deal->timeToCollect : 0);
}

void IAPContent::RefreshAmountLeft() {
    if (!m_IAPContentData || !txtAmountLeft || m_IAPContentData->Amount <= 0) return;
    // The floor keeps a saved count below zero from showing as a negative number.
    Write(txtAmountLeft, std::to_string(std::max(GetAmountLeft(), 0)));
}

// The park's income changes as it grows, and a coin pack holds so many seconds of it.
void IAPContent::RefreshCoinAmount() {
    if (!m_IAPContentData) return;
    const IAPContentData& row = *m_IAPContentData;
    // CoinReward is in seconds for a coin pack, not in coins: 3600 with an income of 10 a second
    // shows 36000 after a plus, in the short form of AmountText. In other rows it is shown as a
    // plain amount.
    if (row.StoreType == StoreType::Coin && row.CoinReward > 0)
        Write(txtAmount, "+" + AmountText(CalculateIAPCoinReward(row.CoinReward)));
}

void IAPContent::ShowOwnership() {
    const IAPContentData& row = *m_IAPContentData;
    const bool isPurchased = products::IsPurchased(row);
    // Buying needs both: not owned, and no cooldown running. While an unowned row cools down,
    // neither the buy block nor the purchased mark shows.
    ShowIf(objBuy, !isPurchased && products::CooldownLeft(row.UID) <= 0);
    ShowIf(objPurchased, isPurchased);

    const auto* deal = Saved().dailyRewardInventory.GetData(row.UID);
    // A deal is due once its wait has run out; without a deal nothing is due and the day block
    // hides.
    const bool isDue = deal && deal->timeToCollect <= 0;
    // Called here as well as in RefreshAll, because the daily event comes straight to this method.
    CheckStateDailyRewardCooldown();
    ShowIf(objDailyRewardReadyToCollect, isDue);
    ShowIf(objDailyDealDayProgress, deal != nullptr);
    if (!deal) return;
    // The day waiting to be collected is counted in: with day at 2 the text says 3 while the
    // reward is due, and 2 while the clock still runs.
    Write(txtDailyDealDayProgress,
          engine::Term("txt_panel_daily_deal_day_progress_00",
                       {{"DAY_PROGRESS", deal->day + (isDue ? 1 : 0)}, {"MAX_DAY", products::kDailyDealDays}}));
}

// Taps

void IAPContent::OnBuyTap() {
    // A copy of the pointer keeps this row alive and unchanged for the tap, even if a listener of
    // onTap gives the tile another one.
    const auto row = m_IAPContentData;
    if (!row || products::CooldownLeft(row->UID) > 0) return;
    const engine::Vec3 position = buy->GetObject().Position();
    onTap(*row, position, this, false);
    // In the info panel a tap ends with the event, and no checkout starts from this tile.
    if (IsFromInfoPanel) return;

    // The player opened this purchase, so the flag is cleared before the charge and TriggerType
    // answers "user".
    if (row->PurchaseType == PurchaseType::IAP) IAPController::isForceToBuyIAP = false;
    Checkout checkout = CheckoutFor(row);
    // The captured copy of the checkout is made before this assignment, so it does not contain
    // this handler. The tile is held as a reference that tests false once it is destroyed.
    checkout.onConfirmGems = [tile = engine::Ref(this), checkout, row](bool isConfirm) {
        // The tile answers while it is there; a tile gone meanwhile still gets what was agreed to.
        if (tile) return tile->OnConfirmPurchaseWithGem(isConfirm);
        if (isConfirm) checkout.SpendGems(*row);
    };
    checkout.Charge(*row, iapController.Get());
}

// Whatever pays, the purchase belongs to the row shown at the tap, and completes even when the tile is gone by then.
Checkout IAPContent::CheckoutFor(std::shared_ptr<IAPContentData> row) {
    // The position, the object's name and the advert details are copied now, since they could not
    // be read from a destroyed tile when the payment arrives.
    const engine::Vec3 position = buy->GetObject().Position();
    const auto onPaid =
        [sale = Sale{row, position, this, GetObject().name, _adType, _adPlacement}](Checkout::Tender tender) {
            // The handlers called here take what they need from the sale and not from the tile, so
            // onBought may be raised with a null tile. Its last argument is true for a video and
            // false for money and gems.
            switch (tender) {
                case Checkout::Tender::Money: return OnIAPPaid(sale);
                case Checkout::Tender::Video: return OnWatchAdsComplete(sale, true);
                case Checkout::Tender::Gems: return onBought(*sale.row, sale.position, sale.tile.Get(), false);
            }
        };
    return Checkout{
        .onPaid = onPaid, .onTooFewGems = [row] { onCannotBuy("", "", products::CostOf(*row)); }, .video = &video};
}

void IAPContent::OnIAPPaid(const Sale& sale) {
    onBought(*sale.row, sale.position, sale.tile.Get(), false);
    // The name comes from the sale, because the tile may no longer be there to ask.
    engine::Log::Info("OnBuyTap >> IAP Paid Success: {} >> gameObject.name: {}", sale.row->m_Name(), sale.tileName);
}

// A video closed early pays nothing; the checkout tells that the video closed either way.
void IAPContent::OnWatchAdsComplete(const Sale& sale, bool isSuccess) {
    if (!isSuccess) return;
    onBought(*sale.row, sale.position, sale.tile.Get(), true);  // the video's own offer tells of its success
}

void IAPContent::OnConfirmPurchaseWithGem(bool isConfirm) {
    const auto row = m_IAPContentData;
    // The row is looked up afresh, so a confirmation is dropped when the tile has no row or one
    // that is not sold for gems.
    if (isConfirm && row && row->PurchaseType == PurchaseType::Gem) CheckoutFor(row).SpendGems(*row);
}

void IAPContent::OnLootBoxGained() {
    // Raises the same event as a purchase, but with no checkout and so no charge; the position is
    // left at its default.
    if (m_IAPContentData) onBought(*m_IAPContentData, {}, this, false);
}

void IAPContent::ShowNoConnectionNativeDialog() {
    AdManager::ShowNoConnectionNativeDialog();
}

void IAPContent::OnInfoTap() {
    const auto row = m_IAPContentData;
    if (!row) return;
    // Rows other than chests are told by uid alone; a chest goes on to the event that carries its
    // row and price text.
    if (row->StoreType != StoreType::Chest) return onIAPInfoTap(row->UID);
    // A chest paid by video has no info to open, so the tap counts as a buy and passes the
    // cooldown check in OnBuyTap.
    if (row->PurchaseType == PurchaseType::WatchVideo) return OnBuyTap();
    onLootBoxInfoTap(*row, GetPriceString());
}

}  // namespace velmora

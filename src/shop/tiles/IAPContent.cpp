#include "shop/tiles/IAPContent.h"

#include <chrono>

#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "platform/scene/Log.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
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

int RewardKinds(const IAPContentData& row) {
    return (row.CoinReward > 0) + (row.GemReward > 0) + (row.HeartReward > 0) + !row.ChestReward.empty() +
           !row.StructureReward.empty();
}

std::string BoosterText(const BoosterContentData::Data& booster) {
    using namespace std::chrono;
    const seconds span(static_cast<long>(booster.Booster_Duration));
    const char* unit = span <= 0s     ? "forever"
                       : span >= 24h  ? "day"
                       : span >= 1h   ? "hour"
                       : span >= 1min ? "min"
                                      : "sec";
    const hh_mm_ss rest(span % 24h);
    return engine::Term(fmt::format("txt_panel_iap_content_coin_booster_{}_00", unit),
                        {{"MULTIPLIER", engine::FormatNumber(booster.Booster_Multiplier, "f0")},
                         {"DAY", span / 24h},
                         {"HOUR", rest.hours().count()},
                         {"MIN", rest.minutes().count()},
                         {"SEC", rest.seconds().count()}});
}

void ShowTimer(const engine::Ref<engine::Object>& block, const engine::Ref<engine::Label>& text, float seconds) {
    ShowIf(block, seconds > 0);
    Write(text, GetTimerTextBySecond::ToStringFullMin(seconds));
}

}  // namespace

void IAPContent::Awake() {
    buy->onClick.Add(this, &IAPContent::OnBuyTap);
    if (btnInfo) btnInfo->onClick.Add(this, &IAPContent::OnInfoTap);

    const auto refreshIfShown = [this](const std::string& uid) {
        if (Shows(uid)) RefreshAll();
    };
    const auto onTick = [refreshIfShown](const std::string& uid, float) { refreshIfShown(uid); };
    IAPCountdownInventory::onCountDown.Add(this, &IAPContent::OnCountdown);
    IAPCooldownInventory::onCooldown.Add(this, onTick);
    IAPCooldownInventory::onCooldownFinish.Add(this, refreshIfShown);
    DailyRewardInventory::onTimeCount.Add(this, onTick);
    IAPPanel::onIAPBoughtCallbackFinish.Add(this, &IAPContent::RefreshAll);
}

bool IAPContent::Shows(std::string_view uid) const {
    return m_IAPContentData && m_IAPContentData->UID == uid;
}

void IAPContent::OnCountdown(const std::string& uid, float sec) {
    if (!Shows(uid)) return;
    sec > 0 ? RefreshAll() : GetObject().SetActive(false);
}

// Showing a row

void IAPContent::Initialize(std::shared_ptr<IAPContentData> iapContentData, IAPController* controller,
                            World* parkWorld) {
    if (iapContentData) m_IAPContentData = std::move(iapContentData);
    if (controller) iapController = controller;
    if (parkWorld) world = parkWorld;
    if (!m_IAPContentData) return;

    // An offer's clock starts, and its purchases are counted, from the first time any tile shows it.
    const IAPContentData& row = *m_IAPContentData;
    if (row.ShowTimer > 0 && !Saved().iapCountdownInventory.GetData(row.UID))
        Saved().iapCountdownInventory.Add(row.UID, row.ShowTimer);
    if (row.Amount > 0 && !Saved().iapAmountInventory.GetData(row.UID))
        Saved().iapAmountInventory.Add(row.UID, row.Amount, false);

    ShowTexts();
    ShowBooster();
    ShowBadges();
    ShowRewards();
    RefreshPrice();
    RefreshAll();
    if (IsFromInfoPanel) SetAllActive(objsShownByInfoPanel, false);
}

void IAPContent::ShowTexts() {
    const IAPContentData& row = *m_IAPContentData;
    Write(txtName, row.StoreType == StoreType::Coin ? row.m_Description() : row.m_Name());
    Write(txtDesc, row.m_Description());
    ShowIf(objDescription, !row.m_Description().empty());
    Write(txtAmount, row.GemReward > 0 ? AmountText(row.GemReward) : "");
    if (imgIcon) {
        ShowIf(videoPlayer, false);
        imgIcon->sprite = Design().GetIAPRewardIcon(row.UID);
    }
}

void IAPContent::OnVideoLoaded(const std::any& clip) {
    if (!videoPlayer || !playVideo || !clip.has_value()) return;
    playVideo(clip);
    videoPlayer->SetActive(true);
}

void IAPContent::ShowBooster() {
    const auto booster = Design().data.boosterData.GetData(m_IAPContentData->BoosterReward);
    if (!booster) return;
    Write(txtBoosterMultiplier, MultiplierText(booster->data.Booster_Multiplier));
    Write(txtBoosterDescription, BoosterText(booster->data));
    if (!imgOutlineColor) return;
    const auto color = boosterColors.find(booster->uniqueID);
    if (color != boosterColors.end()) imgOutlineColor->color = color->second;
    const auto font = std::ranges::find(kBoostersWithFonts, booster->uniqueID);
    const auto index = static_cast<size_t>(font - kBoostersWithFonts.begin());
    if (txtBoosterMultiplier && index < fonts.size() && fonts[index]) fonts[index](*txtBoosterMultiplier);
}

void IAPContent::ShowBadges() {
    const IAPContentData& row = *m_IAPContentData;
    ShowIf(objCommon, row.Rarity == 1 || row.Rarity == 2);
    ShowIf(objRare, row.Rarity == 3 || row.Rarity == 4);
    ShowIf(objEpic, row.Rarity == 5);
    ShowIf(objOneTimeDeal, row.IsOneTimeDeal);
    ShowIf(objHot, row.IsHot);
    ShowIf(objMostPopular, row.IsMostPopular);
    ShowIf(objTimesValue, row.TimesValue > 0);
    Write(txtTimesValue, MultiplierText(static_cast<float>(row.TimesValue)));
    ShowIf(objInfo, row.PurchaseType != PurchaseType::WatchVideo);
    ShowIf(objAmountLeft, row.Amount > 0);
}

void IAPContent::ShowRewards() {
    const IAPContentData& row = *m_IAPContentData;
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
    for (const auto& line : objsAdditionalBonus) line->Initialize("");
    for (size_t index = 0; const CurrencyReward& reward : CurrenciesOf(row)) {
        const size_t position = index++;
        if (reward.amount <= 0 || position >= objsAdditionalBonus.size()) continue;
        objsAdditionalBonus[position]->Initialize(TotalText(row, reward.amount), Design().GetCurrencyIcon(reward.type));
    }
}

void IAPContent::ShowShortLines() {
    const std::string text = m_IAPContentData->m_DescriptionShort1();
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
        return;
    }
    for (size_t index = 0; const CurrencyReward& reward : CurrenciesOf(row)) {
        const size_t position = index++;
        if (reward.amount <= 0 || position >= objsRewardBonus.size()) continue;
        objsRewardBonus[position]->SetData(Design().GetCurrencyIcon(reward.type), true, TotalText(row, reward.amount),
                                           Design().GetRewardName(reward.type));
    }
}

void IAPContent::RefreshPrice() {
    if (!m_IAPContentData) return;
    const PurchaseType type = m_IAPContentData->PurchaseType;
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
    if (products::CostOf(row) <= 0) return engine::Term("txt_panel_coin_booster_content_free_00");
    if (row.PurchaseType == PurchaseType::WatchVideo)
        return engine::Term("txt_panel_coin_booster_content_watch_ads_00");
    if (row.PurchaseType == PurchaseType::IAP && controller) return controller->GetContentRealPrice(row);
    return row.PurchaseCost;
}

std::string IAPContent::GetPriceString() const {
    return m_IAPContentData ? PriceText(*m_IAPContentData, iapController.Get()) : "";
}

int IAPContent::GetAmountLeft() const {
    if (!m_IAPContentData || m_IAPContentData->Amount <= 0) return 0;
    const auto* left = Saved().iapAmountInventory.GetData(m_IAPContentData->UID);
    return left ? left->amount : m_IAPContentData->Amount;
}

void IAPContent::RefreshAll() {
    if (!m_IAPContentData) return;
    const IAPContentData& row = *m_IAPContentData;
    ShowTimer(countdownObj, txtCountdownTimer, products::OfferTimeLeft(row.UID));
    ShowTimer(objCooldown, txtCooldownTimer, products::CooldownLeft(row.UID));
    Write(txtAmountLeft, std::to_string(std::max(GetAmountLeft(), 0)));
    ShowOwnership();

    if (row.StoreType == StoreType::Coin && row.CoinReward > 0) {
        const SuperBigFloat income = world ? world->GetIdleEarningNoBooster() : SuperBigFloat();
        Write(txtAmount, "+" + AmountText(income.Multiply(row.CoinReward)));
    }
}

void IAPContent::ShowOwnership() {
    const IAPContentData& row = *m_IAPContentData;
    const bool isPurchased = products::IsPurchased(row);
    ShowIf(objBuy, !isPurchased && products::CooldownLeft(row.UID) <= 0);
    ShowIf(objPurchased, isPurchased);

    const auto* deal = Saved().dailyRewardInventory.GetData(row.UID);
    const bool isDue = deal && deal->timeToCollect <= 0;
    ShowTimer(objDailyRewardCooldown, txtDailyRewardCooldown, deal ? deal->timeToCollect : 0);
    ShowIf(objDailyRewardReadyToCollect, isDue);
    ShowIf(objDailyDealDayProgress, deal != nullptr);
    if (!deal) return;
    Write(txtDailyDealDayProgress,
          engine::Term("txt_panel_daily_deal_day_progress_00",
                       {{"DAY_PROGRESS", deal->day + (isDue ? 1 : 0)}, {"MAX_DAY", products::kDailyDealDays}}));
}

// Taps

void IAPContent::OnBuyTap() {
    const auto row = m_IAPContentData;
    if (!row || products::CooldownLeft(row->UID) > 0) return;
    const engine::Vec3 position = buy->GetObject().Position();
    onTap(*row, position, this, false);
    if (IsFromInfoPanel) return;

    if (row->PurchaseType == PurchaseType::IAP) IAPController::isForceToBuyIAP = false;
    const auto onPaid = [row, position, tile = engine::Ref(this), name = GetObject().name](Checkout::Tender tender) {
        onBought(*row, position, tile.Get(), tender == Checkout::Tender::Video);
        if (tender == Checkout::Tender::Money)
            engine::Log::Info("OnBuyTap >> IAP Paid Success: {} >> gameObject.name: {}", row->m_Name(), name);
    };
    const Checkout checkout{
        .onPaid = onPaid, .onTooFewGems = [row] { onCannotBuy("", "", products::CostOf(*row)); }, .video = &video};
    checkout.Charge(*row, iapController.Get());
}

void IAPContent::OnInfoTap() {
    const auto row = m_IAPContentData;
    if (!row) return;
    if (row->StoreType != StoreType::Chest) return onIAPInfoTap(row->UID);
    if (row->PurchaseType == PurchaseType::WatchVideo) return OnBuyTap();
    onLootBoxInfoTap(*row, GetPriceString());
}

}  // namespace velmora

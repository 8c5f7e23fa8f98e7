/*
 * Turns one catalogue row into a list of reward lines, and later writes such a line into a widget.
 * RewardsOf looks up what the row names in the design data and passes each find to the builder for
 * its kind; ShowRewardLine then switches on that kind to choose the marks. Nothing is kept between
 * calls: a line holds its own copies of the texts, so a changed row needs a new list.
 */
#include "shop/tiles/ProductReward.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "platform/text/Numbers.h"
#include "platform/text/Terms.h"
#include "shop/catalogue/Products.h"
#include "shop/tiles/IAPAdditionalDescription.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "ui/text/LocalizationHelper.h"

namespace velmora {
namespace {

using Kind = ProductReward::Kind;
using RewardType = RewardData::RewardType;

// The higher threshold is tested first. A multiplier of 5 fails the test for 8, passes the one for
// 4 and gives tier 1; 8 itself gives tier 2, and 3 gives tier 0.
int BoosterTier(float multiplier) {
    if (multiplier >= 8) return 2;
    return multiplier >= 4 ? 1 : 0;
}

// What is neither a gem nor a coin counts as a heart, so a further currency would need its own
// case here.
int CurrencyTypeOf(RewardType type) {
    if (type == RewardType::Gem) return 0;
    return type == RewardType::Coin ? 1 : 2;
}

std::string Or(std::string text, std::string fallback) {
    return text.empty() ? fallback : text;
}

ProductReward StaffLine(const IAPContentData& row, const StaffData& staff) {
    return {.kind = Kind::Staff,
            .name = staff.m_displayName(),
            .description = Or(row.m_StaffDescription(), staff.m_description()),
            .icon = staff.icon,
            .staffUID = staff.uniqueID};
}

ProductReward StructureLine(const IAPContentData& row) {
    const std::string name = Design().GetStructuresName(row.StructureReward);
    return {Kind::Structure, name,
            Or(row.m_StructureDescription(), engine::Term("txt_panel_iap_content_permanent_extra_00") + " " + name),
            Design().GetStructuresIcon(row.StructureReward, true)};
}

ProductReward LootBoxLine(const IAPContentData& row, const LootBoxData::Data& box) {
    // The picture belongs to the row that the catalogue finds for this box, which need not be the
    // row on show. Without such a row, or without its art, the icon stays empty.
    const auto chest = Design().data.iapData.GetIAPContentDataByLootBoxReward(row.ChestReward);
    const auto art = chest ? Design().GetIAPRewardData(chest->UID) : nullptr;
    return {Kind::LootBox, box.m_name(), row.m_ChestDescription(), art ? art->iconChestClose : ""};
}

ProductReward BoosterLine(const IAPContentData& row, const BoosterContentData& booster) {
    const float seconds = booster.data.Booster_Duration;
    // A duration of zero stands for a booster that does not run out, so it reads as a word and not
    // as a time.
    return {.kind = Kind::Booster,
            .name = booster.m_displayName(),
            .description = row.m_BoosterDescription(),
            .amount = seconds != 0 ? GetTimerTextBySecond::ToStringSingleUnit(seconds)
                                   : LocalizationHelper::GetTerm("Game/txt_forever", "Forever"),
            .multiplier = booster.data.Booster_Multiplier};
}

ProductReward CurrencyLine(const IAPContentData& row, RewardType type, float amount, std::string description) {
    const std::string name = Design().GetRewardName(type);
    // A daily deal's row holds the amount of one day, so the total is multiplied by the number of
    // days. Gems and hearts show this total, while coins show the row's own figure.
    const std::string total = AmountText(products::IsDailyDeal(row) ? amount * products::kDailyDealDays : amount);
    ProductReward line{Kind::Currency, name, Or(std::move(description), " + " + total + " " + name),
                       Design().GetCurrencyIcon(type), type == RewardType::Coin ? AmountText(amount) : total};
    line.currencyType = CurrencyTypeOf(type);
    if (type == RewardType::Gem && products::IsDailyDeal(row)) line.dailyTotal = row.m_DescriptionShort1();
    return line;
}

}  // namespace

std::vector<ProductReward> RewardsOf(const IAPContentData& row) {
    std::vector<ProductReward> lines;
    // A uid that the design data does not know adds no line. The structure below is judged by its
    // uid alone, since its look-ups give texts and no record to test.
    if (const auto staff = Design().GetStaffData(row.StaffReward)) lines.push_back(StaffLine(row, *staff));
    if (!row.StructureReward.empty()) lines.push_back(StructureLine(row));
    if (const auto box = Design().GetLootBoxData(row.ChestReward)) lines.push_back(LootBoxLine(row, *box));
    if (const auto booster = Design().data.boosterData.GetData(row.BoosterReward))
        lines.push_back(BoosterLine(row, *booster));

    const auto addCurrency = [&](RewardType type, float amount, std::string description) {
        // An amount of zero or less means that the row does not give this currency.
        if (amount > 0) lines.push_back(CurrencyLine(row, type, amount, std::move(description)));
    };
    addCurrency(RewardType::Gem, row.GemReward, row.m_GemDescription());
    addCurrency(RewardType::Heart, row.HeartReward, row.m_HeartDescription());
    addCurrency(RewardType::Coin, row.CoinReward, row.CoinDescription.empty() ? "" : row.m_CoinDescription());
    return lines;
}

void ShowRewardLine(IAPAdditionalDescription& line, const ProductReward& reward) {
    // The flag is false for staff, structures and loot boxes, whose builders leave the amount
    // empty.
    line.Initialize(reward.name, reward.description, !reward.amount.empty(), reward.amount, reward.icon);
    switch (reward.kind) {
        case Kind::Staff:
            line.ShowStaffAndStructureType();
            line.ShowStaffInfoObject(reward.staffUID);
            break;
        case Kind::Structure: line.ShowStaffAndStructureType(); break;
        case Kind::LootBox: break;
        case Kind::Booster: line.ShowCoinBooster(BoosterTier(reward.multiplier), reward.multiplier); break;
        case Kind::Currency: line.ShowCurrencyType(reward.currencyType); break;
    }
    if (!reward.dailyTotal.empty()) line.ShowTotalDailyReward(reward.dailyTotal);
}

std::string MultiplierText(float multiplier) {
    return engine::FormatNumber(multiplier, "f0") + "<size=70%>x</size>";
}

}  // namespace velmora

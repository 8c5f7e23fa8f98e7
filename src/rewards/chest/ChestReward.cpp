/*
 * Works out what a floating chest gives and fills in the text and icon that show it. The offer and
 * the gain share one routine and differ just in the term used for a ride boost. Amounts come from
 * the chest's order, the design tables and the world's income at the time of the call.
 */
#include "rewards/chest/ChestReward.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "platform/ui/Label.h"
#include "rewards/SpanTerm.h"
#include "rewards/ads/AdManager.h"
#include "rewards/boosters/Boosters.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "world/World.h"
#include "world/structures/StructuresData.h"

namespace velmora::chest {
namespace {

using Reward = FloatingChestBoxOrder::Reward;

void Describe(const Floating_Chest_Box& box, engine::Label& label, std::string_view rideBoostTerm) {
    const Reward kind = box.orderData->reward;
    // SpeedBoosterSeconds leaves the staff's seconds out, so they are added here for the text to
    // show the full time. Other kinds get a span of 0.
    const SpanTerm span(kind == Reward::speedBooster
                            ? SpeedBoosterSeconds(box) +
                                  Design().GetSecondCurrentStaffIncreaseFireworksDurationPercent()
                            : 0);
    for (const auto& [name, value] : span.Params(box.orderData->GetAmountFloat())) label.SetParam(name, value);
    if (box.content) label.SetParam("STR", box.content->m_displayName());

    if (kind == Reward::speedBooster) {
        label.SetTerm(span.KeyFromHours("FloatingChest/panel_floating_chest_box_speed_booster"));
    } else if (kind == Reward::structureBooster) {
        label.SetParam("SEC", GetTimerTextBySecond::ToString(static_cast<float>(box.orderData->duration)));
        label.SetTerm(rideBoostTerm);
    } else {
        // Hard currency, coin booster and extra boat rewards land here too and are worded as 0
        // coins.
        label.SetParam("COUNT", AmountText(kind == Reward::softCurrency ? Coins(box) : 0));
        label.SetTerm("FloatingChest/panel_floating_chest_box_soft_currency_00");
    }
}

}  // namespace

void Announce(const Delegates::OnAdsEvent& event, const Floating_Chest_Box& box) {
    event.Raise(AdManager::kAdType, "FloatingBox", box.orderData->GetAmountFloat(),
                static_cast<float>(box.orderData->duration));
}

SuperBigFloat Coins(const Floating_Chest_Box& box) {
    // The chest must sit below a World object, whose income is taken. With an income of 50, an
    // amount of 600 and a staff bonus of 20 percent, the result is 50 x 600 x 1.2 = 36000.
    const SuperBigFloat income = box.GetObject().GetInParents<World>()->GetIdleEarning(true);
    const float staffFactor = 1 + Design().GetCurrentStaffCoinBonusPercentFromFloatingChest() / 100;
    return income.Multiply(box.orderData->GetAmountFloat()).Multiply(staffFactor);
}

float SpeedBoosterSeconds(const Floating_Chest_Box& box) {
    return box.orderData->GetAmountFloat() *
           Design().data.boosterData.GetData(boosters::kChestSpeed)->data.Booster_Duration;
}

std::string Icon(const Floating_Chest_Box& box) {
    switch (box.orderData->reward) {
        case Reward::speedBooster: return "firework02_circle";
        // content must be set for this kind, whereas Describe also copes without it.
        case Reward::structureBooster: return box.content->icon;
        default: return "all_structure_circle";
    }
}

void DescribeOffer(const Floating_Chest_Box& box, engine::Label& label) {
    Describe(box, label, "FloatingChest/boost_ride_cash_income_for_seconds");
}

void DescribeGain(const Floating_Chest_Box& box, engine::Label& label) {
    Describe(box, label, "FloatingChest/gained_boost_ride_cash_income_for_seconds");
}

}  // namespace velmora::chest

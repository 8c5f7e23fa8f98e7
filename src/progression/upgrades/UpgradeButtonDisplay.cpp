/*
 * Draws the card from the structure's current data. RefreshDataToShow picks one of three layouts:
 * repair for a locked premium structure, first build, or the numbers, milestone and next level of
 * a built one. ShowNextLevel also notes in normalUpgradeFlashEffect which bonus the next level
 * raises, and FireFlashEffect later turns such a type into a position in bonusFlashEffects.
 */
#include "core/Data.h"
#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/upgrades/UpgradeButton.h"
#include "ui/panels/UIController.h"
#include "ui/widgets/Children.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using engine::FormatNumber;
using engine::Term;
using Reward = StructuresRewardType::Type;
using enum StructuresData::Level;

// Must keep the order of bonusFlashEffects, as the position found here is used as the index there:
// Capacity is 2. HardCurrency and None are left out and so have no flash.
constexpr std::array kFlashOrder{Reward::TicketPrice, Reward::Duration, Reward::Capacity, Reward::QueueCount,
                                 Reward::UnloadFrequency};

std::string LevelText(int level) {
    return Term("txt_panel_upgrade_content_lv_00", {{"STRUCTURES_LV", level}});
}

std::string MilestoneIcon(Reward type) {
    switch (type) {
        case Reward::TicketPrice: return "TicketPrice";
        case Reward::HardCurrency: return Design().GetCurrencyIcon(RewardData::RewardType::Gem);
        case Reward::Capacity: return "Capacity";
        case Reward::Duration: return "Duration";
        case Reward::QueueCount: return "QueueCount";
        case Reward::UnloadFrequency: return "UnloadFrequency";
        case Reward::None: break;
    }
    return {};
}

// What one full run earns.
SuperBigFloat RunIncome(const StructuresData& data) {
    return data.TicketPrice().Multiply(static_cast<float>(data.Capacity()));
}

// Takes both factors from the next level, so extra seats count as income too. With a price of 5
// and 12 seats now, then 6 and 13, income goes from 60 to 78 and the card shows a gain of 18.
SuperBigFloat NextRunIncome(const StructuresData& data) {
    return data.GetTicketPrice(StructuresData::NEXT_TICKET_PRICE)
        .Multiply(static_cast<float>(data.GetCapacity(NEXT_LV)));
}

}  // namespace

void UpgradeButton::RefreshDataToShow() {
    isStale = false;
    nameText->SetText(structuresData->m_displayName());
    // Tested before isReadyToBuy because the panel makes a locked structure's card ready to buy as
    // well, so a premium one would otherwise get the first-build layout.
    if (isLock && IsPremium()) return ShowRepair();
    if (isReadyToBuy) return ShowFirstBuild();

    ShowNumbers();
    ShowMilestone();
    ShowNextLevel();
}

void UpgradeButton::ShowRepair() {
    rewardText->SetText(Term("txt_panel_upgrade_content_repair_req_00"));
    SetAllActive(objsSpecial, true);
    SetAllActive({noRequirementDisplay, canUpgradeDisplay, cannotUpgradeDisplay}, false);
}

void UpgradeButton::ShowFirstBuild() {
    const std::string missing = MissingRequirement();
    rewardText->SetText(structuresData->m_description());
    SetAllActive(objsSpecial, false);
    // Shown while a requirement is still unmet, whatever the name suggests.
    noRequirementDisplay->SetActive(!missing.empty());
    requirementText->SetParam("STR", Design().GetStructuresName(missing));

    // Being free does not lift the requirement: a free structure with one missing shows the free
    // text, yet on the display that cannot be bought from.
    const bool isFree = IsFreeToBuild();
    ShowPrice(isFree ? Term("txt_panel_iap_content_free_00") : AmountText(structures->m_NextLevelUpgradeCost()),
              missing.empty() && (isFree || CanAfford()));
}

void UpgradeButton::ShowPrice(const std::string& price, bool canBuy) {
    for (const auto& label : upgradeCost) label->SetText(price);
    canUpgradeDisplay->SetActive(canBuy);
    cannotUpgradeDisplay->SetActive(!canBuy);
}

void UpgradeButton::ShowNumbers() {
    const StructuresData& data = *structuresData;
    levelTextShort->SetText(LevelText(data.CurrentLevel().thisLevel));
    ticketPriceText->SetText(AmountText(RunIncome(data)));
    durationText->SetText(FormatNumber(data.Duration(), "f1") + Term("txt_seconds_00"));
    capacityText->SetText(std::to_string(data.Capacity()));
    queueText->SetText(std::to_string(data.QueueCount()));
    queueGroup->SetActive(data.QueueCount() > 0);
    unloadText->SetText(FormatNumber(data.UnloadTime()));
    unloadGroup->SetActive(data.UnloadTime() > 0);
}

void UpgradeButton::ShowMilestone() {
    const StructuresData& data = *structuresData;
    const Reward type = data.GetNextTargetLevelRewardType();
    const bool isTicket = type == Reward::TicketPrice;
    objMilestone->SetActive(data.GetNextLevel() != nullptr);
    expGainSlider->fillAmount = data.GetNextBoostLevelFillAmount();
    objRewardAtLevel->SetActive(type != Reward::None);
    rewardAtLevelText->SetText(LevelText(data.GetNextRewardAtLevel()));
    // A ticket reward is a multiplier and reads like x2; the other types show the bare number.
    rewardText->SetText((isTicket ? "x" : "") + FormatNumber(data.GetNextTargetLevelRewardAmount()));
    imgTargetLevelReward->sprite = MilestoneIcon(type);

    // A target structure is looked up for ticket rewards alone; for the rest the empty uid hides
    // the icon.
    const std::string target = isTicket ? data.GetNextTargetRewardStructureId() : "";
    rewardTargetIcon->GetObject().SetActive(!target.empty());
    rewardTargetIcon->sprite = Design().GetStructuresIcon(target);
}

void UpgradeButton::ShowNextLevel() {
    const StructuresData& data = *structuresData;
    // Cleared first, so that at the last level, where no call below reports a change, no old
    // effect remains.
    normalUpgradeFlashEffect = Reward::None;
    // The last change reported decides the flash, so the order of the calls below matters. A level
    // that adds 2 seats also raises income: TicketPrice is noted first, then Capacity replaces it.
    // Moving the ticket call to the end would make it win over the seats.
    const auto show = [this](engine::Label& label, Reward type, bool changes, const std::string& text) {
        label.SetText(text);
        label.GetObject().SetActive(changes);
        if (changes) normalUpgradeFlashEffect = type;
    };

    // At the last level "next" is the current one, so nothing changes.
    const float duration = std::abs(data.GetDuration(NEXT_LV) - data.Duration());
    const SuperBigFloat income = NextRunIncome(data).Minus(RunIncome(data));
    const int seats = data.GetCapacity(NEXT_LV) - data.Capacity();
    const int queue = data.GetQueueCount(NEXT_LV) - data.QueueCount();
    const float unload = data.GetUnloadTime(NEXT_LV) - data.UnloadTime();
    // The label carries a minus because a level shortens the run: from 10 to 9.5 seconds it takes
    // off 0.5.
    show(*durationTextAddition, Reward::Duration, duration > 0,
         "- " + FormatNumber(duration, "G3") + Term("txt_seconds_00"));
    show(*ticketPriceTextAddition, Reward::TicketPrice, income.IsGreater(0), "+ " + income.ToString("G3"));
    show(*capacityTextAddition, Reward::Capacity, seats > 0, "+ " + std::to_string(seats));
    show(*queueTextAddition, Reward::QueueCount, queue > 0, "+ " + std::to_string(queue));
    show(*unloadTextAddition, Reward::UnloadFrequency, unload > 0, "+ " + FormatNumber(unload, "f0"));

    const bool isMax = !data.GetNextLevel();
    // A bridge at its last level gets its own display in place of the maximum one.
    const bool isOpenBridge = isMax && data.isBridge;
    maxUpgradeDisplay->SetActive(isMax && !isOpenBridge);
    bridgeUnlockedDisplay->SetActive(isOpenBridge);
    // RefreshDataToShow sets the plain name before this, so the grey lasts no longer than the
    // state that calls for it.
    if (isOpenBridge) nameText->SetText(fmt::format("<color=#626262FF>{}</color>", data.m_displayName()));
    // With no next level there is no price to show, so both price displays go off and ShowPrice is
    // skipped.
    if (isMax) return SetAllActive({canUpgradeDisplay, cannotUpgradeDisplay}, false);
    ShowPrice(AmountText(structures->m_NextLevelUpgradeCost()), CanAfford());
}

void UpgradeButton::FireFlashEffect(Reward type) {
    // A type that is not in the order gives 5, the length of the array. The check below then drops
    // it, as it does an index beyond a card's shorter list.
    const auto index = static_cast<size_t>(std::ranges::find(kFlashOrder, type) - kFlashOrder.begin());
    if (index < bonusFlashEffects.size()) bonusFlashEffects[index]->Show();
}

}  // namespace velmora

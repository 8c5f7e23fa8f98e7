/*
 * Fills a card from one investment row and buys that row on a tap. Initialize keeps the row,
 * writes its target, effect and price, and ends in RefreshLooks, which also runs whenever the soft
 * currency changes. A purchase takes the cost, adds the row's Id to the save, refreshes the
 * investment effects and then raises the two events.
 */
#include "progression/upgrades/InvestButton.h"

#include "core/design/Database.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "platform/scene/Log.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/text/LocalizationHelper.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

// typeIcon indexes the card's typeIcons, whose order is not that of the effect types: the second
// type below lights icon 2, the third icon 1.
struct EffectLook {
    size_t typeIcon;
    std::string_view term;
};

// In the order of StructureInvestmentData::EffectType.
constexpr std::array kEffectLooks{
    EffectLook{0, "Structures/txt_investment_profit_x"},
    EffectLook{2, "Structures/txt_investment_queue_+"},
    EffectLook{1, "Structures/txt_investment_ride_+"},
};

bool MeansAll(std::string_view target) {
    return engine::Lowered(target) == engine::Lowered(StructureInvestmentData::kAllStructures);
}

}  // namespace

void InvestButton::Awake() {
    purcahseButton->onClick.Add(this, &InvestButton::OnClickUpgrade);
    Saved().softCurrency.onChangeValue.Add(this, &InvestButton::RefreshLooks);
    RefreshLooks();
}

void InvestButton::Initialize(std::shared_ptr<StructureInvestmentData::Data> investData, bool max) {
    data = std::move(investData);
    isMax = max;
    GetObject().name = data->Id;
    ShowTarget();
    ShowEffect();
    for (const auto& price : priceTexts) price->SetText(AmountText(data->Cost));
    RefreshLooks();
}

void InvestButton::ShowTarget() {
    if (MeansAll(data->TargetStructure)) {
        icon->sprite = "all_structure_circle";
        nameText->SetText(LocalizationHelper::GetTerm("Structures/txt_all", "All"));
        descText->SetParam("STR", LocalizationHelper::GetTerm("Structures/txt_all_rides", "All Rides"));
    } else if (const auto target = Design().GetStructuresData(data->TargetStructure)) {
        icon->sprite = target->icon;
        nameText->SetText(target->m_displayName());
        descText->SetParam("STR", target->m_displayName());
    } else {
        // The icon and name stay as they were, while Initialize goes on to write the effect and
        // the price.
        engine::Log::Error("Something wrong with Investment Data, couldn't find target structure!!!, UID:{}",
                           data->TargetStructure);
    }
}

void InvestButton::ShowEffect() {
    const EffectLook& look = kEffectLooks.at(static_cast<size_t>(data->Type));
    for (size_t i = 0; i < typeIcons.size(); ++i) typeIcons[i]->SetActive(i == look.typeIcon);
    LocalizationHelper::SetTerm(*descText, look.term);
    descText->SetParam("EFF", engine::FormatNumber(data->EffectAmount));
}

void InvestButton::RefreshLooks() {
    // Awake calls this, and the currency may change, before Initialize has given the card a row.
    if (!data) return;
    // With a cost of 500, a balance of exactly 500 shows enoughButton and 499 shows
    // notEnoughButton; on the last tier neither shows.
    const bool isEnough = Saved().softCurrency >= data->Cost;
    enoughButton->SetActive(!isMax && isEnough);
    notEnoughButton->SetActive(!isMax && !isEnough);
    maxButton->SetActive(isMax);
}

void InvestButton::OnClickUpgrade() {
    if (!Saved().softCurrency.Spend(data->Cost)) return;
    Saved().inventorySaveStructures.AddInvestment(data->Id);
    Design().RefreshInvestmentEffect();

    // Raised first, while data is still the bought row: a listener of the next event replaces it.
    onInvestUpgradeAnalytic(data.get());
    // Copies: the first listener fills this card with the next offer.
    onInvestUpgrade(std::string(icon->sprite.Key()), std::string(nameText->Text()), std::string(descText->Text()));
}

}  // namespace velmora

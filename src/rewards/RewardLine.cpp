/*
 * Shows or hides a reward line by its text; ShowAmount passes empty text for zero or less.
 */
#include "rewards/RewardLine.h"

#include "core/numbers/AmountText.h"
#include "platform/ui/Label.h"

namespace velmora {

void RewardLine::ShowText(std::string_view text) const {
    obj->SetActive(!text.empty());
    txt->SetText(text);
}

void RewardLine::ShowAmount(const SuperBigFloat& amount) const {
    ShowText(amount > 0 ? AmountText(amount) : "");
}

}  // namespace velmora

/*
 * Fills and shows a reward slot whose parts are optional. Each SetData overload writes the amount
 * in its own way, then both pass through Show for the pictures, the name and the choice between
 * amount and "new" mark. Absent parts are skipped, so layouts can differ.
 */
#include "rewards/lootbox/LevelUpRewardSlot.h"

#include "core/assets/AssetLoader.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/widgets/Children.h"

namespace velmora {

void LevelUpRewardSlot::SetData(std::string_view iconKey, bool isAmount, float amount, std::string_view name) {
    if (amountText && amount > 0) amountText->SetText(engine::FormatNumber(amount, "f0"));
    Show(iconKey, isAmount, name);
}

void LevelUpRewardSlot::SetData(std::string_view iconKey, bool isAmount, std::string_view amount,
                                std::string_view name) {
    if (amountText) amountText->SetText(amount);
    Show(iconKey, isAmount, name);
}

void LevelUpRewardSlot::Show(std::string_view iconKey, bool isAmount, std::string_view name) {
    for (const auto& image : {icon, iconShadow}) {
        if (image) AssetLoader::LoadSprite(iconKey, *image);
    }
    if (nameText) nameText->SetText(name);
    if (amountGameObject) amountGameObject->SetActive(isAmount);
    if (newGameObject) newGameObject->SetActive(!isAmount);
    SetAllActive({GetObject(), wrapper}, true);
}

void LevelUpRewardSlot::TurnOff() {
    SetAllActive({GetObject(), wrapper}, false);
}

// Call it after SetData, not before: with isAmount false, Show switches the mark back on.
void LevelUpRewardSlot::TurnOffNewObject() {
    if (newGameObject) newGameObject->SetActive(false);
}

}  // namespace velmora

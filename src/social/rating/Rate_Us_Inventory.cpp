/*
 * Counts rating prompts and saves them with the player's answer; listeners get the count after the
 * increase, so the first prompt reports 1.
 */
#include "social/rating/Rate_Us_Inventory.h"

#include "platform/storage/Record.h"

namespace velmora {

void Rate_Us_Inventory::IncreasePromptCount() {
    onPromptCountIncrease(++promptCount);
}

void Rate_Us_Inventory::IncreaseShowCount() {
    onShowCountIncrease(++showCount);
}

void Rate_Us_Inventory::Fields(engine::Record& r) {
    r("isRated", isRated);
    r("isFiveStarTap", isFiveStarTap);
    r("promptCount", promptCount);
    r("showCount", showCount);
}

}  // namespace velmora

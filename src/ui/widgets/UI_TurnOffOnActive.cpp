/*
 * Stores the wish as it applies it, so that the next enabling repeats it.
 */
#include "ui/widgets/UI_TurnOffOnActive.h"

#include "ui/widgets/Children.h"

namespace velmora {

void UI_TurnOffOnActive::Awake() {
    // Adds to the objects already listed instead of replacing them.
    if (CollectChildren) std::ranges::copy(ChildrenOf(GetObject()), std::back_inserter(gameObjects));
}

void UI_TurnOffOnActive::Apply(bool isShown) {
    ShowInstead = isShown;
    SetAllActive(gameObjects, isShown);
}

}  // namespace velmora

/*
 * Pays gems into the save, then announces them from the button's position.
 */
#include "social/network/SocialReward.h"

#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"

namespace velmora {

void PayGemsFrom(const engine::Button& button, const SuperBigFloat& gems, const RewardEvent& announce,
                 int fixedParticleCount) {
    // Paid before `announce`, so its listeners run when the save already has the gems.
    Save().GiveMeHardCurrency(gems, true);
    announce(button.GetObject().Position(), gems, CurrencyType::hard, false, fixedParticleCount);
}

}  // namespace velmora

/*
 * Starts the attribution service first, then has it validate a receipt on each purchase event and
 * track each invite event.
 */
#include "social/analytics/AppsFlyerController.h"

#include "core/GameDataController.h"
#include "social/invites/Invite_Friends_Panel.h"

namespace velmora {

void AppsFlyerController::Awake() {
    appsFlyerService.Init();
    GameDataController::onIAPBought.Add(this, [this] { appsFlyerService.FireValidate(); });
    Invite_Friends_Panel::onInviteFriends_Success.Add(this, &AppsFlyerService::TrackInviteEvent);
}

}  // namespace velmora

/*
 * Adds the analytics and Facebook controllers to the game scene, as one of the feature functions
 * declared by the table in Features.h.
 */
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"
#include "social/analytics/AppsFlyerController.h"
#include "social/analytics/DDNAManager.h"
#include "social/network/FacebookController.h"

namespace velmora {

void AddAnalytics(Screen& screen) {
    screen.Add<DDNAManager>("DDNAManager");
    screen.Add<AppsFlyerController>("AppsFlyerController");
    screen.Add<FacebookController>("FacebookController");
}

}  // namespace velmora

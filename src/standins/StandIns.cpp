#include "standins/StandIns.h"

#include "standins/LiveOpsStandIns.h"
#include "standins/TestGamesService.h"
#include "standins/TestAds.h"
#include "standins/TestStore.h"

namespace velmora {

void InstallStandIns() {
    engine::Store::current = std::make_shared<TestStore>();
    engine::GamesService::current = std::make_shared<TestGamesService>();
    engine::Ads::service = std::make_shared<TestAds>();
    InstallLiveOpsStandIns();
}

}  // namespace velmora

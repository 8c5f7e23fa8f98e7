#include "standins/StandIns.h"

#include "standins/TestGamesService.h"
#include "standins/TestAds.h"

namespace velmora {

void InstallStandIns() {
    engine::GamesService::current = std::make_shared<TestGamesService>();
    engine::Ads::service = std::make_shared<TestAds>();
}

}  // namespace velmora

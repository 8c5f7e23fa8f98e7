#include "standins/StandIns.h"

#include "standins/LiveOpsStandIns.h"
#include "standins/TestAds.h"
#include "standins/TestAnalytics.h"
#include "standins/TestGamesService.h"
#include "standins/TestRateDialog.h"
#include "standins/TestSocialNetwork.h"
#include "standins/TestStore.h"

namespace velmora {

void InstallStandIns() {
    engine::Store::current = std::make_shared<TestStore>();
    engine::GamesService::current = std::make_shared<TestGamesService>();
    engine::Analytics::current = std::make_shared<TestAnalytics>();
    engine::Attribution::current = std::make_shared<TestAttribution>();
    engine::SocialNetwork::current = std::make_shared<TestSocialNetwork>();
    engine::RateDialog::current = std::make_shared<TestRateDialog>();
    engine::Ads::service = std::make_shared<TestAds>();
    InstallLiveOpsStandIns();
}

}  // namespace velmora

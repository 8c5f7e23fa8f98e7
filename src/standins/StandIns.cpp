#include "standins/StandIns.h"

#include "standins/TestGamesService.h"

namespace velmora {

void InstallStandIns() {
    engine::GamesService::current = std::make_shared<TestGamesService>();
}

}  // namespace velmora

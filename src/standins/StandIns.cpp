#include "standins/StandIns.h"

namespace velmora {

void InstallStandIns() {}

}  // namespace velmora

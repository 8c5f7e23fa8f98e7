#include "scenes/Scenes.h"

namespace velmora {

void RegisterScenes() {}

}  // namespace velmora

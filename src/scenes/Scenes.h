#pragma once

namespace velmora {

// Makes the two scenes, and everything that the game loads by key, known to the platform. Once per start.
void RegisterScenes();

}  // namespace velmora

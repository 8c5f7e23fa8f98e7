#pragma once

namespace velmora {

// Puts an offline stand-in behind every outside service. Runs at each start of the app, after the settings, the
// preferences and the data folder are ready and before the first scene is loaded.
void InstallStandIns();

}  // namespace velmora

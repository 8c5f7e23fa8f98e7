/*
 * Reads the build's codes from the settings and, once the component starts, shows the version with
 * the bundle code; the build number stays out of the label.
 */
#include "core/app/GameVersion.h"

#include <fmt/format.h>

#include "platform/host/Device.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Label.h"

namespace velmora {

GameVersionData GameVersionData::FromSettings() {
    return {engine::Settings::Text("app.bundleCode"), engine::Settings::Text("app.buildNumber")};
}

void GameVersion::Start() {
    gameVersionText->SetText(fmt::format("v.{}({})", engine::Device::version, gameVersionData.bundleCode));
}

}  // namespace velmora

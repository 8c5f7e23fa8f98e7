#pragma once

#include <string>

#include "platform/host/Device.h"
#include "platform/storage/Settings.h"

namespace velmora {

// How the stores know this app.
struct AppID {
    static const std::string& GetAppID() { return engine::Device::bundleId; }
    static std::string iOSAppId() { return engine::Settings::Text("app.iosAppId"); }
};

}  // namespace velmora

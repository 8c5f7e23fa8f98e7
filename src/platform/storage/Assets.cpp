#include "platform/storage/Assets.h"

#include <map>

#include "platform/scene/Log.h"
#include "platform/scene/ResetOnShutdown.h"
#include "platform/scene/Stage.h"

namespace engine {
namespace {

std::map<std::string, Template, std::less<>> templates;
const ResetOnShutdown reset{templates};

}  // namespace

void Assets::Register(std::string key, Template build) {
    templates[std::move(key)] = std::move(build);
}

bool Assets::Has(std::string_view key) {
    return templates.contains(key);
}

void Assets::Load(std::string_view key, std::function<void(const Template&)> onLoaded) {
    const auto found = templates.find(key);
    if (found == templates.end()) {
        Log::Error("No template has the key \"{}\". Add it with Assets::Register.", key);
        return;
    }
    Stage::Defer([build = found->second, onLoaded = std::move(onLoaded)] { onLoaded(build); });
}

}  // namespace engine

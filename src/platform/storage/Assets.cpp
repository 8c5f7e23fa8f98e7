/*
 * Keeps two tables by key: template builders, and clip makers with the clip each has made. A load
 * looks its key up at once and passes what it found to Stage::Defer, which calls back later.
 */
#include "platform/storage/Assets.h"

#include <map>

#include "platform/scene/Log.h"
#include "platform/scene/ResetOnShutdown.h"
#include "platform/scene/Stage.h"

namespace engine {
namespace {

struct Clip {
    Assets::ClipMaker make;
    std::shared_ptr<const VideoClip> made;
};

// The transparent std::less<> lets a string_view be looked up without building a std::string.
std::map<std::string, Template, std::less<>> templates;
std::map<std::string, Clip, std::less<>> clips;
const ResetOnShutdown reset{templates, clips};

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
    // The builder is copied, so registering the key again does not change a load already under
    // way.
    Stage::Defer([build = found->second, onLoaded = std::move(onLoaded)] { onLoaded(build); });
}

void Assets::RegisterClip(std::string key, ClipMaker make) {
    // Registering a key again also drops its made clip, so the next load uses the new maker.
    clips[std::move(key)] = {.make = std::move(make), .made = nullptr};
}

bool Assets::HasClip(std::string_view key) {
    return clips.contains(key);
}

void Assets::LoadClip(std::string_view key, std::function<void(std::shared_ptr<const VideoClip>)> onLoaded) {
    const auto found = clips.find(key);
    if (found == clips.end()) {
        Log::Error("No clip has the key \"{}\". Add it with Assets::RegisterClip.", key);
        return;
    }
    Clip& clip = found->second;
    // The maker runs inside this call; only the delivery is deferred.
    if (!clip.made) clip.made = std::make_shared<const VideoClip>(clip.make());
    // Holds a share of the clip, so a ReleaseClip before the delivery does not take it away.
    Stage::Defer([made = clip.made, onLoaded = std::move(onLoaded)] { onLoaded(made); });
}

void Assets::ReleaseClip(std::string_view key) {
    if (const auto found = clips.find(key); found != clips.end()) found->second.made = nullptr;
}

}  // namespace engine

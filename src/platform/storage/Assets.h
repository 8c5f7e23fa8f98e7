#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"
#include "platform/ui/VideoClip.h"

namespace engine {

// Templates and clips known by key. A load completes in a later frame, in request order; an unknown key is logged as
// an error and delivers nothing. The keys are forgotten at shutdown.
class Assets {
public:
    using ClipMaker = std::function<VideoClip()>;

    static void Register(std::string key, Template build);
    static bool Has(std::string_view key);

    static void Load(std::string_view key, std::function<void(const Template&)> onLoaded);

    // A clip is made at its first load and kept for the loads after, until it is released.
    static void RegisterClip(std::string key, ClipMaker make);
    static bool HasClip(std::string_view key);
    static void LoadClip(std::string_view key, std::function<void(std::shared_ptr<const VideoClip>)> onLoaded);
    // Forgets the made clip; those who hold it keep it. The next load makes it again.
    static void ReleaseClip(std::string_view key);
};

}  // namespace engine

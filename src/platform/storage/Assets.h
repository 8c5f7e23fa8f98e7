#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"

namespace engine {

// Templates known by key. A load completes in a later frame, in request order; an unknown key is logged as an error
// and delivers nothing. The keys are forgotten at shutdown.
class Assets {
public:
    static void Register(std::string key, Template build);
    static bool Has(std::string_view key);

    static void Load(std::string_view key, std::function<void(const Template&)> onLoaded);
};

}  // namespace engine

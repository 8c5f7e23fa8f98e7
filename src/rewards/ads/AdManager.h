#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace velmora {

// The one way to a rewarded video.
class AdManager : public engine::Component {
public:
    static inline engine::Ref<AdManager> Instance;

    // Calls back once: true when the reward was earned.
    void ShowRewardedVideo(std::function<void(bool)> callback);
};

}  // namespace velmora

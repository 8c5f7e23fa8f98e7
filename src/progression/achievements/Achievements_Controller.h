#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace velmora {

// Counts towards the eleven achievements, reports them to the games service and announces each step for analytics.
// Reports are fire and forget: the save keeps counting whether or not the player is signed in.
class Achievements_Controller : public engine::Component {
public:
    // The achievement's event name, a parameter that is always empty, and a percentage (1 for a built ride).
    using AchievementEvent = engine::Event<const std::string&, const std::string&, float>;

    static inline AchievementEvent onAchievementEventGenerate;
    static inline AchievementEvent onAchievementEventComplete;

private:
    void Awake() override;
};

}  // namespace velmora

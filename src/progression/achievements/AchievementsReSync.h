#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Has every built ride reported again whenever the world spawns, which makes up for the reports that were dropped
// while the player was not signed in.
class AchievementsReSync : public engine::Component {
private:
    void Awake() override;
};

}  // namespace velmora

#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Particles;
class Water;
}  // namespace engine

namespace velmora {

// The show that goes with the speed booster: bursts over the park and a tinted sea, both frozen by the skin picker.
class Fireworks : public engine::Component {
public:
    engine::Ref<engine::Particles> fireWorksParticle;                // playing it plays the whole show
    std::vector<engine::Ref<engine::Particles>> fireWorksParticles;  // every system of the show
    engine::Ref<engine::Water> seaMaterial;

    void PlayFireWorks();
    void PlayFireWorksForSeconds(float second);
    void StopFireWorks();

private:
    void Awake() override;
    // Returns the seconds until the next burst is due.
    float Burst();
    engine::Routine BurstWhileBoosted();
    engine::Routine BurstFor(float second);
    engine::Routine FadeSeaBack();

    engine::RoutineHandle showRoutine;
};

}  // namespace velmora

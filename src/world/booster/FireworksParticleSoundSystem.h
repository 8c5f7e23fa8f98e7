#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Particles;
}

namespace velmora {

class SfxController;

// Sounds a bang for the waves of the particle system on its object.
class FireworksParticleSoundSystem : public engine::Component {
public:
    engine::Ref<SfxController> thisSFX;
    int perXparticle = 1;  // every n-th wave is heard

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Particles> particles;
    int lastCount = 0;
    int waves = 0;
};

}  // namespace velmora

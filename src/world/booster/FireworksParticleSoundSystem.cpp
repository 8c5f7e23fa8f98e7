/*
 * Detects a new wave by a rise in the live particle count from one frame to the next.
 */
#include "world/booster/FireworksParticleSoundSystem.h"

#include "platform/render/Particles.h"
#include "platform/scene/Log.h"
#include "ui/audio/SfxController.h"

namespace velmora {

void FireworksParticleSoundSystem::Start() {
    particles = GetObject().Get<engine::Particles>();
    if (!particles) engine::Log::Error("Missing ParticleSystem!");
}

void FireworksParticleSoundSystem::Update() {
    if (!particles) return;
    const bool isNewWave = particles->Count() > lastCount;
    lastCount = particles->Count();
    // The counter moves only on a new wave. With perXparticle at 2 the first, third and fifth
    // waves sound; it must not be zero.
    if (isNewWave && waves++ % perXparticle == 0) thisSFX->Play();
}

}  // namespace velmora

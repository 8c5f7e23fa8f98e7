#include "core/startup/GameController.h"
#include "platform/render/Particles.h"
#include "platform/render/Water.h"
#include "scenes/Features.h"
#include "scenes/hud/Hud.h"
#include "scenes/park/Layout.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/theme/Screen.h"
#include "ui/audio/SfxController.h"
#include "ui/widgets/Children.h"
#include "world/World.h"
#include "world/booster/BoostWidget.h"
#include "world/booster/Booster.h"
#include "world/booster/Fireworks.h"
#include "world/booster/FireworksParticleSoundSystem.h"
#include "world/idle/IdleEarn.h"
#include "world/islands/Island_Skin_Controller.h"

namespace velmora {
namespace {

using engine::Rgb;

engine::ParticleStyle Volley() {
    constexpr int kSparks = 60;
    return {
        .duration = 2,
        .bursts = {{kSparks, 0}, {kSparks, 0.35f}, {kSparks, 0.8f}, {kSparks, 1.1f}, {kSparks, 1.5f}, {kSparks, 1.9f}},
        .area = {22, 4, 52},
        .speed = {9, 13},
        .life = {1.1f, 1.6f},
        .gravity = 3,
        .drag = 2.4f,
        .size = {0.3f, 0.5f},
        .endSize = 0.3f,
        .colors = {Rgb(0xFF4F7B), Rgb(0xFFD83D), Rgb(0xFF8A2E), Rgb(0xC77BFF), Rgb(0xFFFFFF)},
        .oneColorPerBurst = true,
        .trail = 0.12f};
}

void AddFireworks(Screen& screen) {
    constexpr float kHeight = 13;
    auto& show = screen.Add<Fireworks>("Fireworks");
    for (const park::IslandLayout& island : park::Islands()) {
        engine::Object& sky =
            show.GetObject().AddChild(std::string(island.name), island.centre + engine::kUp * kHeight);
        show.fireWorksParticles.emplace_back(sky.Add<engine::Particles>(Volley()));
    }
    // It emits nothing itself, and playing it plays every island's.
    show.fireWorksParticle =
        show.GetObject().Add<engine::Particles>(engine::ParticleStyle{.duration = Volley().duration});

    engine::Object& heard = show.fireWorksParticles.front()->GetObject();
    auto& bangs = heard.Add<FireworksParticleSoundSystem>();
    bangs.thisSFX = AddSound(heard, Sound::Fireworks);
    bangs.perXparticle = 2;

    GameController::onWorldSpawned.Add(
        &show, [&show](World& world) { show.seaMaterial = world.GetObject().GetInChildren<engine::Water>(true); });
}

void AddBoostWidget(Screen& screen) {
    const Widget chip = HudColumn(screen, HudSide::Left).Chip("BoostWidget", Tone::Orange);
    chip.Pad({10, 8, 22, 8}).Untouchable().PopIn();
    chip.Icon("bolt", 52).Pulse();
    chip.Add<BoostWidget>().timerTxt = chip.Value("timerTxt", TextStyle::Tag);
}

// The park holds one child of "IslandSkins" for each island skin, named by its uid.
void AddIslandSkins(Screen& screen) {
    auto& controller = screen.Add<Island_Skin_Controller>("Island_Skin_Controller");
    GameController::onWorldSpawned.Add(&controller, [&controller](World& world) {
        if (const engine::Object* looks = world.GetObject().FindChild("IslandSkins")) {
            controller.objCurrentIsland = ChildrenOf(*looks);
        }
    });
}

}  // namespace

void AddWorld(Screen& screen) {
    screen.Add<IdleEarn>("IdleEarn");
    screen.Add<Booster>("Booster");
    AddIslandSkins(screen);
    AddFireworks(screen);
    screen.Later([&screen] { AddBoostWidget(screen); });
}

}  // namespace velmora

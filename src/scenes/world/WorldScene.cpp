/*
 * Adds the parts of the scene that concern the whole park: idle income, the booster with its HUD
 * tile, island skins and fireworks. AddWorld is the entry point and runs the helpers on one
 * screen. The skins and the fireworks need objects of the spawned world, so they subscribe to
 * onWorldSpawned and fetch them there.
 */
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
    engine::ParticleStyle style{.duration = 4,
                                .area = {20, 4, 48},
                                .speed = {10, 14},
                                .life = {1.2f, 1.7f},
                                .gravity = 3,
                                .drag = 2.4f,
                                .size = {0.4f, 0.65f},
                                .endSize = 0.3f,
                                .colors = {Rgb(0xFF3D71), Rgb(0xFFD21F), Rgb(0xFF7A1A), Rgb(0xD05CFF), Rgb(0xFFFFFF)},
                                .oneColorPerBurst = true,
                                .trail = 0.14f};
    // Starts a burst of 70 every 0.27 s while the time is below 4: at 0, 0.27 and so on up to
    // 3.78, which makes 15 bursts or 1050 sparks per island.
    for (float time = 0; time < style.duration; time += 0.27f) style.bursts.push_back({70, time});
    return style;
}

// Gives each island its own emitter 13 above its centre. There must be at least one island,
// because the sound is attached to the first emitter.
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

    // One island carries the sound for the whole show; with a sound on each, the same bangs would
    // overlap.
    engine::Object& heard = show.fireWorksParticles.front()->GetObject();
    auto& bangs = heard.Add<FireworksParticleSoundSystem>();
    bangs.thisSFX = AddSound(heard, Sound::Fireworks);
    bangs.perXparticle = 3;

    // The sea belongs to the world, so it is looked up when one spawns. The handler refers to
    // `show` and is registered under its address.
    GameController::onWorldSpawned.Add(
        &show, [&show](World& world) { show.seaMaterial = world.GetObject().GetInChildren<engine::Water>(true); });
}

// A display only: it takes no taps, and its caption starts empty for BoostWidget to fill with the
// time.
void AddBoostWidget(Screen& screen) {
    const Widget tile = HudColumn(screen, HudSide::Left).Card("BoostWidget", Tone::Orange);
    tile.Pad({8, 10, 8, 16}).Gap(0).Untouchable().PopIn();
    tile.Icon("bolt", 76).Pulse();
    tile.Add<BoostWidget>().timerTxt = tile.Caption("timerTxt", {}, TextStyle::Tag);
}

// The park holds one child of "IslandSkins" for each island skin, named by its uid.
void AddIslandSkins(Screen& screen) {
    auto& controller = screen.Add<Island_Skin_Controller>("Island_Skin_Controller");
    GameController::onWorldSpawned.Add(&controller, [&controller](World& world) {
        // A world without this child leaves the controller's list as it was.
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
    // Runs later than the rest of this function and holds `screen` by reference, so the screen
    // must still exist by then.
    screen.Later([&screen] { AddBoostWidget(screen); });
}

}  // namespace velmora

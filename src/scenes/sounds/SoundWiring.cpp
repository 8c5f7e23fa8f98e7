#include "core/startup/GameController.h"
#include "guests/boats/Boat.h"
#include "guests/emoji/Emoji.h"
#include "guests/staff/Staff.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "scenes/Features.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/theme/Screen.h"
#include "ui/audio/SfxData.h"
#include "ui/audio/SfxPooler.h"
#include "ui/panels/UI_Prewarm.h"
#include "world/managers/ManagerActor.h"
#include "world/managers/Structure_Manager.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"
#include "world/taps/Tap.h"

namespace velmora {
namespace {

using engine::Object;

bool IsInView(const Object& object) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera && engine::Rect{{0, 0}, engine::Screen::Size()}.Contains(camera->WorldToScreen(object.Position()));
}

void AddInterfaceSounds(Object& sounds) {
    AddSound(sounds, Sound::Click, engine::Button::onAnyClick);

    SfxController& window = AddSound(sounds, Sound::Window);
    UI_Panel::onTurnOnStatic.Add(&window, [&window](UI_Panel& panel, bool isShow) {
        if (isShow && !panel.ExcludeFromListCount && window.IsActiveAndEnabled()) window.Play();
    });
}

// A busy park sells tickets all the time, so only those in view are heard, softly and now and then.
void AddTicketSound(Object& sounds) {
    SfxController& ticket = AddSound(sounds, Sound::Coin);
    ticket.soundData->volume /= 2;
    ticket.coolDown = 0.9f;
    // Each structure drops the ticket event's listeners as it initialises, so listen only once the world has spawned,
    // and again after every new spawn.
    GameController::onWorldSpawned.Add(&ticket, [&ticket](World&) {
        Structures::onReceiveTicketPrice.Add(&ticket, [&ticket](const SuperBigFloat&, Structures& ride, Visitor&) {
            if (ticket.IsActiveAndEnabled() && UI_Panel::IsNoPanelOpen() && IsInView(ride.GetObject())) ticket.Play();
        });
    });
}

void AddParkSounds(Object& sounds) {
    AddTicketSound(sounds);
    AddSound(sounds, Sound::Pop, Tap::onBoostTap);
    AddSound(sounds, Sound::Pop, Tap::onEmojiTap);
    AddSound(sounds, Sound::Horn, Boat::OnBoatReachPier);
    AddSound(sounds, Sound::Build, Structures::onStructureUnlock);
    AddSound(sounds, Sound::LevelUp, StructuresData::onStructureLevelChanged);
    AddSound(sounds, Sound::LevelUp, ManagerActor::onFly);
    AddSound(sounds, Sound::Reward, Structure_Manager::onManagerBought);
    AddSound(sounds, Sound::Reward, Staff::onRewardSendPosition);
    AddSound(sounds, Sound::Coin, Emoji::onRewardSendPosition);
}

}  // namespace

void AddSounds(Screen& screen) {
    auto& pooler = screen.Add<SfxPooler>("SfxPooler");
    pooler.dontDestroyOnLoad = false;

    // Asleep until the prewarm is over: setting the park up raises many of the same events.
    Object& sounds = screen.Root().AddChild("Sounds");
    sounds.SetActive(false);
    UI_Prewarm::onPrewarmCompleted.Add(&sounds, [&sounds] { sounds.SetActive(true); });

    AddSound(sounds, Sound::Music).playOnEnable = true;
    AddInterfaceSounds(sounds);
    AddParkSounds(sounds);
}

}  // namespace velmora

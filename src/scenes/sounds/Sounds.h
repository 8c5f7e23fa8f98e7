#pragma once

#include "ui/audio/SfxController.h"

namespace velmora {

enum class Sound { Click, Pop, Window, Coin, Build, LevelUp, Horn, Fireworks, Reward, Rattle, Flip, Music };

// A controller for that sound on the object, mixed and paced to sit well with the rest. Wire it to a field, call its
// Play, or set `playOnEnable` to hear it whenever the object appears.
// Buttons, windows, building, level-ups and the park's own rewards are heard already: see AddSounds.
SfxController& AddSound(engine::Object& object, Sound sound);

// Plays the sound each time the event is raised while the object is active.
template <class... Args>
SfxController& AddSound(engine::Object& object, Sound sound, engine::Event<Args...>& event) {
    SfxController& controller = AddSound(object, sound);
    event.Add(&controller, [&controller] {
        if (controller.IsActiveAndEnabled()) controller.Play();
    });
    return controller;
}

}  // namespace velmora

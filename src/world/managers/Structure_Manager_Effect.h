#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace velmora {

class Structures;

// Starts a structure's manager skill on a tap and announces its end. The timers themselves are in the save, where the
// world's clock runs them down; the cooldown counts from the skill's start.
class Structure_Manager_Effect : public engine::Component {
public:
    static inline engine::Event<const std::string&> onManagerStartEffect, onManagerEndEffect, onManagerTapped;

    engine::Ref<Structures> structures;

    void StartEffect();
    // Picks up a skill that was running when the game was saved.
    void CheckDuration();

private:
    void Awake() override;
    void Update() override;
    void Tap_onManagerTap(engine::Object* hit);

    bool started = false;
};

}  // namespace velmora

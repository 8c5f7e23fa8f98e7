#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class Structures;

// Announces a tap on its own "Boost" collider as the go-ahead for a structure; piers send their boat on it.
class Tap_To_Start : public engine::Component {
public:
    static inline engine::Event<Structures&> onTap;
    static inline engine::Event<> onTapTutorial;

    engine::Ref<Structures> structures;

private:
    void Awake() override;
    void OnBoostTap(engine::Object* hit);
};

}  // namespace velmora

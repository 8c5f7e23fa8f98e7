#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

// Asks before leaving the game. Its confirm button ends the app, which saves on the way out.
class QuitGamePanel : public engine::Component {
public:
    engine::Wired<engine::Button> btnSkip{this, "btnSkip"};

    void OnConfirm();

private:
    void Awake() override;
};

}  // namespace velmora

#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class UI_Panel;

// The one window that tells the player there is no connection. Every online action that finds none opens it.
class No_Internet_Panel : public engine::Component {
public:
    static inline engine::Ref<No_Internet_Panel> Instance;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};

    void OnNoInternet();

private:
    void Awake() override { Instance = this; }
};

}  // namespace velmora

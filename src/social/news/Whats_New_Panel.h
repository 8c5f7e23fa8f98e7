#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class UI_Panel;

// The news and patch notes that greet a returning player.
class Whats_New_Panel : public engine::Component {
public:
    static inline engine::Event<> onEmailUsButtonTap;
    static inline engine::Event<UI_Panel&> onWhatsNewsPanelShow;
    static inline engine::Event<> onWhatsNewsCloseButtonTap;
};

}  // namespace velmora

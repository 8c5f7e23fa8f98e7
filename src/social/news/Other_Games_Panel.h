#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

class UI_Panel;

// Shows the maker's other games. However it is closed, it sends the player back to the window that led here.
class Other_Games_Panel : public engine::Component {
public:
    struct Game {
        std::string name;  // of its link in the settings
        engine::Ref<engine::Button> button;
    };

    static inline engine::Event<> onOtherGamesPanelClosed, onOtherGamesPanelClosedFromSetting;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    std::vector<Game> games;

private:
    void Awake() override;
    void Open(bool isFromNews);

    bool isCameFromWhatsNewsPanel = false;
};

}  // namespace velmora

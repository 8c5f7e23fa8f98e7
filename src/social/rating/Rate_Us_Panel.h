#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
}

namespace velmora {

class UI_Panel;

// Asks a happy player for a rating, and an unhappy one for feedback. It answers every automatic trigger until the
// player has given five stars, and only a few after that.
class Rate_Us_Panel : public engine::Component {
public:
    static inline engine::Event<> onFeedbackButtonTap;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Button> btnNotFiveStars{this, "btnNotFiveStars"}, btnFiveStars{this, "btnFiveStars"},
        btnFeedback{this, "btnFeedback"};
    engine::Wired<engine::Object> objRate{this, "objRate"}, objThanks{this, "objThanks"};

    void ShowRate(bool isManual);

private:
    void Awake() override;
    void OnFiveStarsButtonTap();
    void ShowThanksForRate();
    void ShowView(bool isThanks);

    bool isNotFiveStarTap = false;
};

}  // namespace velmora

#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;

// The game's own advert, which plays when the network has none ready. It counts down only while the app has the focus.
// Each showing is reported once, when its window closes by whatever means: as watched if the countdown had run out.
class Fake_Ad_Panel : public engine::Component {
public:
    static constexpr float kSeconds = 30;

    static inline engine::Ref<Fake_Ad_Panel> Instance;
    static inline engine::Event<bool> onFakeAdWatched;
    static inline bool isWatchingFakeAd = false;  // the countdown is running

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Button> btnClose{this, "btnClose"};
    engine::Wired<engine::Object> objCloseButton{this, "objCloseButton"}, objTimer{this, "objTimer"};
    engine::Wired<engine::Label> txtTimer{this, "txtTimer"};
    std::vector<engine::Ref<engine::Image>> imgsFill;

    void ShowFakeRewardedVideo();
    void OnCloseAd();

private:
    static inline const engine::ResetOnShutdown reset{isWatchingFakeAd};

    void Awake() override;
    void OnDestroy() override { isWatchingFakeAd = false; }
    void OnAppFocus(bool hasFocus) override { isAppLostFocus = !hasFocus; }
    engine::Routine CountDown();
    void SetCounting(bool isCounting);
    void OnTurnOff();

    bool isSuccess = false;
    bool isReportDue = false;
    bool isAppLostFocus = false;
    engine::RoutineHandle watchFakeAdCoroutine;
};

}  // namespace velmora

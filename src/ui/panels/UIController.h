#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace velmora {

// Shows and hides a small piece of UI through the animator on its object, and reports when the motion has finished.
// The animator has the states kShow and kHide, entered on the trigger kPlay as kIsShow says, and a
// UIControllerStateMachine beside it that calls OnShow and OnHide when they have played. Without an animator, both
// happen at once.
class UIController : public engine::Component {
public:
    static constexpr const char* kShow = "Show";
    static constexpr const char* kHide = "Hide";
    static constexpr const char* kPlay = "Play";
    static constexpr const char* kIsShow = "Is Show";
    static constexpr const char* kCanTransitionToSelf = "Can Transition To Self";

    enum class OnHideAction { None, Disable, Destory };

    bool onShowTurnOffAnimator = false;
    bool showOnAwake = true;
    OnHideAction onHideAction = OnHideAction::Disable;

    engine::Event<> onShow;
    engine::Event<> onHide;

    // The action runs once, when that motion next finishes.
    void Show(std::function<void()> action = {});
    void Hide(std::function<void()> action = {});

    // For another routine to await. They fail if the controller is destroyed meanwhile.
    engine::Routine ShowAsync() { return PlayAsync(true); }
    engine::Routine HideAsync() { return PlayAsync(false); }

    // The animator has its states to play.
    bool IsValidController() const { return Animator() != nullptr; }
    bool IsShow() const;
    bool IsPlaying() const;
    // Whether a show may play again over a shown piece, and a hide over a hidden one. Yes, unless the animator says
    // otherwise.
    bool CanTransitionToSelf() const;

    // A finished show or hide: the events, then what the hide does to the object.
    void OnShow();
    void OnHide();

private:
    void OnEnable() override;

    engine::Animator* Animator() const;
    engine::Animator* RunningAnimator() const;
    void Play(bool show);
    engine::Routine PlayAsync(bool show);

    engine::Event<> onShowDisposable;
    engine::Event<> onHideDisposable;
};

}  // namespace velmora

#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class Invite_Friends_Content;
class UI_Panel;

// The window for inviting friends, by way of a login if need be. It also gives the friends' pier at every login.
// The cruise's cooldown, waiting guests and friend rows are shown when there are any; no rule of the game makes them.
class Invite_Friends_Panel : public engine::Component {
public:
    static inline engine::Event<> onExtraPiersDisable, onStartCountTimer, onFireBoat;
    // With what to do once the login's reward has been collected.
    static inline engine::Event<std::function<void()>> onNeedLogin;
    // The recipients' ids, joined by ",".
    static inline engine::Event<const std::string&> onInviteFriends_Success;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> txtTimer{this, "txtTimer"};
    engine::Wired<engine::Button> btnInviteFriends{this, "btnInviteFriends"}, btnSendCruise{this, "btnSendCruise"};
    std::vector<engine::Ref<Invite_Friends_Content>> invite_Friends_Contents;
    std::vector<engine::Ref<engine::Object>> objCooldown;
    engine::Wired<engine::Object> objSendCruiseAvailable{this, "objSendCruiseAvailable"},
        objSendCruiseNotAvailable{this, "objSendCruiseNotAvailable"};

private:
    void Awake() override;
    void Open();
    void OnInviteFriendsTap();
    void InviteFriendsCallback(bool isSuccess, const std::vector<std::string>& ids);
    static void OnCheckExtraCruise();
    void OnSendCruiseTap();
    void OnCooldownFinished();

    void VisualizeAll();
    void RefreshContent();
    void VisualizeCooldownState();
    void ShowTimer(float cooldown);
    void CreateContentFromInivtedFriends();
};

}  // namespace velmora

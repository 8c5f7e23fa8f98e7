#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

class UI_Panel;

// The news and patch notes that greet a returning player. The chain of pop-ups at the start waits for the news view
// to be left for good, and goes on exactly once, however that happens.
class Whats_New_Panel : public engine::Component {
public:
    static inline engine::Event<UI_Panel&> onWhatsNewsPanelShow;
    // The chain's cue.
    static inline engine::Event<> onWhatsNewsCloseButtonTap;
    static inline engine::Event<> onInviteFriendsButtonTap, onPatchNotesButtonTap, onFacebookButtonTap,
        onInstagramButtonTap, onTwitterButtonTap, onOtherGamesButtonTap, onEmailUsButtonTap;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Object> objWhatNewsPanel{this, "objWhatNewsPanel"},
        objPatchNotesPanel{this, "objPatchNotesPanel"};
    engine::Wired<engine::Button> btnWhatsNewsClose{this, "btnWhatsNewsClose"},
        btnInviteFriend{this, "btnInviteFriend"}, btnPatchNotes{this, "btnPatchNotes"},
        btnFacebook{this, "btnFacebook"}, btnInstagram{this, "btnInstagram"}, btnTwitter{this, "btnTwitter"},
        btnOtherGames{this, "btnOtherGames"};
    engine::Wired<engine::Object> objInstagramReward{this, "objInstagramReward"};
    engine::Wired<engine::Button> btnPatchNotesClose{this, "btnPatchNotesClose"},
        btnPatchNotesEmailUs{this, "btnPatchNotesEmailUs"};
    engine::Wired<engine::Label> txtPatchNotesVersion{this, "txtPatchNotesVersion"},
        txtPatchNotesNote{this, "txtPatchNotesNote"};

private:
    void Awake() override;
    void WireButtons();
    void OnShowPanel();
    void OnPatchNotesButtonTap();
    void OnTurnOff();
    void RefreshBadge();
    void ContinueChain();
    // Raises the event that opens another window, and makes way for it.
    void LeaveBy(const engine::Event<>& event);

    bool isChainWaiting = false;
    bool isAtOtherGames = false;
};

}  // namespace velmora

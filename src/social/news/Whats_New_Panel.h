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

    engine::Ref<UI_Panel> uiPanel;
    engine::Ref<engine::Object> objWhatNewsPanel, objPatchNotesPanel;
    engine::Ref<engine::Button> btnWhatsNewsClose, btnInviteFriend, btnPatchNotes, btnFacebook, btnInstagram,
        btnTwitter, btnOtherGames;
    engine::Ref<engine::Object> objInstagramReward;
    engine::Ref<engine::Button> btnPatchNotesClose, btnPatchNotesEmailUs;
    engine::Ref<engine::Label> txtPatchNotesVersion, txtPatchNotesNote;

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

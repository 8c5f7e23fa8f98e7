/*
 * Runs the news window, with its two views, and holds back the start chain while the player is in
 * it. The start trigger sets `isChainWaiting`, and OnTurnOff decides what each closing means: back
 * from the patch notes to the news, a detour to the other games, or a real leave that lets
 * ContinueChain run. The two flags and the active view are all the state behind that choice.
 */
#include "social/news/Whats_New_Panel.h"

#include "core/save/PlayerSave.h"
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "social/links/Links.h"
#include "social/network/Instagram_Connect_Panel.h"
#include "social/news/Other_Games_Panel.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void Whats_New_Panel::Awake() {
    Start_Game_Sequence::onNewsTrigger.Add(this, [this] {
        isChainWaiting = true;
        OnShowPanel();
    });
    Other_Games_Panel::onOtherGamesPanelClosed.Add(this, &Whats_New_Panel::OnShowPanel);
    // The Instagram button leaves this window open, so the badge has to change while the player
    // may be looking at it.
    Instagram_Connect_Panel::onInstagramConnected.Add(this, &Whats_New_Panel::RefreshBadge);
    uiPanel->OnTurnOff.Add(this, &Whats_New_Panel::OnTurnOff);
    WireButtons();
}

void Whats_New_Panel::WireButtons() {
    btnWhatsNewsClose->onClick.Add(this, [this] { uiPanel->Hide(); });
    btnInviteFriend->onClick.Add(this, [this] { LeaveBy(onInviteFriendsButtonTap); });
    btnOtherGames->onClick.Add(this, [this] {
        // Set before LeaveBy hides the window, because OnTurnOff reads it to tell this detour from
        // a real leave.
        isAtOtherGames = true;
        LeaveBy(onOtherGamesButtonTap);
    });
    btnFacebook->onClick.Add(this, [] {
        onFacebookButtonTap();
        OpenLink(link::kSocialPage);
    });
    btnTwitter->onClick.Add(this, [] {
        onTwitterButtonTap();
        OpenLink(link::kMicroblog);
    });
    btnInstagram->onClick.Add(this, [] { onInstagramButtonTap(); });
    btnPatchNotes->onClick.Add(this, &Whats_New_Panel::OnPatchNotesButtonTap);
    // Goes back to the news view without closing the window, so the chain keeps waiting.
    btnPatchNotesClose->onClick.Add(this, &Whats_New_Panel::OnShowPanel);
    btnPatchNotesEmailUs->onClick.Add(this, [] { onEmailUsButtonTap(); });
}

void Whats_New_Panel::OnShowPanel() {
    // The player is back from any detour, so the next closing counts as leaving.
    isAtOtherGames = false;
    objWhatNewsPanel->SetActive(true);
    objPatchNotesPanel->SetActive(false);
    btnWhatsNewsClose->GetObject().SetActive(true);
    RefreshBadge();
    uiPanel->Show();
    onWhatsNewsPanelShow(*uiPanel);
}

void Whats_New_Panel::RefreshBadge() {
    objInstagramReward->SetActive(!Saved().isGetInstagramReward);
}

void Whats_New_Panel::OnPatchNotesButtonTap() {
    onPatchNotesButtonTap();
    txtPatchNotesVersion->SetText(
        engine::Term("txt_panel_patch_version_00", {{"VERSION_NUMBER", engine::Device::version}}));
    txtPatchNotesNote->SetText(engine::Term("txt_panel_patch_note_00"));
    objWhatNewsPanel->SetActive(false);
    objPatchNotesPanel->SetActive(true);
    // The window's own close button gives way to btnPatchNotesClose, which returns to the news.
    btnWhatsNewsClose->GetObject().SetActive(false);
}

void Whats_New_Panel::LeaveBy(const engine::Event<>& event) {
    // Hidden first, so that this window is on its way out before a listener opens its own.
    uiPanel->Hide();
    event();
}

// Closing the window on the patch notes brings it back with the news view. OnShowPanel deactivates
// the notes, so the next closing gets past this check.
void Whats_New_Panel::OnTurnOff() {
    if (objPatchNotesPanel->IsActiveSelf()) return OnShowPanel();
    // A frame later, when whatever closed this window has finished closing windows.
    if (!isAtOtherGames) engine::Stage::Defer(this, [this] { ContinueChain(); });
}

void Whats_New_Panel::ContinueChain() {
    // Two closings may each defer a call here before the first has run. The first clears the flag
    // and raises the event; the second finds it false and does nothing.
    if (std::exchange(isChainWaiting, false)) onWhatsNewsCloseButtonTap();
}

}  // namespace velmora

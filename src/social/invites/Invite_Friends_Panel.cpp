/*
 * Runs the window for inviting friends. Awake ties the buttons and the events of other classes to
 * the handlers, and what the window decides goes out again as events. An invite passes the login
 * test, goes to FacebookController and comes back in InviteFriendsCallback. The cooldown and the
 * friends are not copied here: handlers change the save first and then call VisualizeAll, which
 * reads them back from it.
 */
#include "social/invites/Invite_Friends_Panel.h"

#include <fmt/ranges.h>

#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "social/invites/Invite_Friends_Content.h"
#include "social/network/FacebookController.h"
#include "social/news/Whats_New_Panel.h"
#include "ui/hud/UI_MainMenu.h"
#include "ui/panels/UI_Panel.h"
#include "ui/text/GetTimerTextBySecond.h"
#include "ui/widgets/Children.h"
#include "world/World.h"

namespace velmora {
namespace {

Invite_Friends_Inventory& Invites() {
    return Saved().inviteFriendsInventory;
}

}  // namespace

void Invite_Friends_Panel::Awake() {
    UI_MainMenu::onInviteFriendsBtnTap.Add(this, &Invite_Friends_Panel::Open);
    Whats_New_Panel::onInviteFriendsButtonTap.Add(this, &Invite_Friends_Panel::Open);
    FacebookController::onLoginSuccess.Add(this, [] { Save().GiveFacebookPier(); });
    GameController::onWorldSpawned.Add(this, &Invite_Friends_Panel::CreateContentFromInivtedFriends);
    Invite_Friends_Inventory::onInviteFriendsCooldown.Add(this, &Invite_Friends_Panel::ShowTimer);
    World::onInviteFriendsCooldownFinished.Add(this, &Invite_Friends_Panel::OnCooldownFinished);
    btnInviteFriends->onClick.Add(this, &Invite_Friends_Panel::OnInviteFriendsTap);
    btnSendCruise->onClick.Add(this, &Invite_Friends_Panel::OnSendCruiseTap);
}

void Invite_Friends_Panel::Open() {
    VisualizeAll();
    uiPanel->Show();
    // Without a login the rows keep their flags, so that redraw waits for a later opening.
    if (!FacebookController::IsLogin()) return;
    for (const auto& row : invite_Friends_Contents) row->RefreshProfilePictureOnEnable();
}

void Invite_Friends_Panel::OnInviteFriendsTap() {
    // The invite is not resumed after the login. What is handed on only shows this window again,
    // and the player taps once more.
    if (!FacebookController::IsLogin()) return onNeedLogin([this] { uiPanel->Show(); });
    FacebookController::Instance->InviteFriends(std::bind_front(&Invite_Friends_Panel::InviteFriendsCallback, this));
}

void Invite_Friends_Panel::InviteFriendsCallback(bool isSuccess, const std::vector<std::string>& ids) {
    // Joined once for both the log and the event: the ids 12 and 34 become "12,34".
    const std::string joined = fmt::format("{}", fmt::join(ids, ","));
    engine::Log::Info("Invite_Friends_Panel >> InviteFriendsCallback >> isSuccess: {}, id: {}",
                      isSuccess ? "True" : "False", engine::Log::Excerpt(joined));
    // A cancelled invite can arrive with the ids of an earlier one, so a list that is not empty
    // does not prove success.
    if (isSuccess && !ids.empty()) {
        onInviteFriends_Success(joined);
        // Only the ids are known here, so the name and picture start empty.
        for (const std::string& id : ids) Invites().Add(id, {}, {});
        CreateContentFromInivtedFriends();
    }
    VisualizeAll();
}

void Invite_Friends_Panel::OnCheckExtraCruise() {
    engine::Log::Info("Invite_Friends_Panel >> OnCheckExtraCruise");
    if (Invites().piersData.visitorCount > 0) Save().GiveFacebookPier();
}

void Invite_Friends_Panel::OnSendCruiseTap() {
    // If guests are waiting the pier is given first, so the redraw and the listeners of both
    // events come after it.
    OnCheckExtraCruise();
    VisualizeAll();
    onStartCountTimer();
    onFireBoat();
    uiPanel->Hide();
}

void Invite_Friends_Panel::OnCooldownFinished() {
    // The cooldown must be cleared before VisualizeAll, which would otherwise show the cooldown
    // objects again. The invited friends stay, so with at least one of them the cruise can be sent
    // again at once.
    Invites().inviteFriendsCooldown = 0;
    Invites().piersData.visitorCount = 0;
    Invites().piersData.friend_ids.clear();
    onExtraPiersDisable();
    CreateContentFromInivtedFriends();
    VisualizeAll();
}

void Invite_Friends_Panel::VisualizeAll() {
    VisualizeCooldownState();
    RefreshContent();
}

void Invite_Friends_Panel::RefreshContent() {
    for (const auto& row : invite_Friends_Contents) row->VisualizeAll();
}

void Invite_Friends_Panel::VisualizeCooldownState() {
    const float cooldown = Invites().inviteFriendsCooldown;
    // A cooldown of 30 shows the cooldown objects and "not available". At 0 the cruise is
    // available if someone has been invited, and otherwise "not available" is shown alone.
    const bool canSend = cooldown <= 0 && !Invites().datas.empty();
    SetAllActive(objCooldown, cooldown > 0);
    objSendCruiseAvailable->SetActive(canSend);
    objSendCruiseNotAvailable->SetActive(!canSend);
    ShowTimer(cooldown);
}

void Invite_Friends_Panel::ShowTimer(float cooldown) {
    // The cooldown event comes straight here and changes only the label. At zero or below, the
    // label keeps its last text.
    if (cooldown <= 0) return;
    txtTimer->SetText(engine::Term("txt_panel_invite_friends_cooldown_00") +
                      GetTimerTextBySecond::ToStringFullMin(cooldown));
}

// The window lists no friends, so starting the list anew only empties it.
void Invite_Friends_Panel::CreateContentFromInivtedFriends() {
    // The list is emptied before the rows are destroyed, so it never holds a row that is being
    // destroyed. A row that is already gone is passed over.
    for (const auto& row : std::exchange(invite_Friends_Contents, {})) {
        if (row) row->GetObject().Destroy();
    }
}

}  // namespace velmora

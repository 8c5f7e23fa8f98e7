#include "progression/tutorial/Start_Game_Sequence.h"

#include "core/save/PlayerSave.h"
#include "core/support/Utils.h"
#include "liveops/events/Event_Controller.h"
#include "liveops/events/Event_End_Panel.h"
#include "platform/scene/Log.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/offline/OfflinePanel.h"
#include "social/network/Instagram_Connect_Panel.h"
#include "social/news/Whats_New_Panel.h"
#include "world/idle/IdleEarn.h"

namespace velmora {
namespace {

// `enterGameCount` stops here: all that matters is whether this is the first visit.
constexpr int kReturningVisit = 2;

bool IsReturning() {
    return Saved().enterGameCount >= kReturningVisit;
}

// A stamp that cannot be read names no ended event. Ending the chain on it instead would cost every later session
// its offline earnings and news, since nothing rewrites the stamp until the next event.
bool HasTokensOfEndedEvent() {
    return Utils::SecondsSince(Saved().dtEventEnd).value_or(0) > 0 && Saved().eventCurrency.IsGreater(0);
}

}  // namespace

void Start_Game_Sequence::Awake() {
    isInit = false;
    IdleEarn::onIdleEarning.Add(this, [this] { isHadIdleEarning = true; });
    TutorialManager::onTuturialDone.Add(this, &Start_Game_Sequence::Begin);
    Event_End_Panel::onEventEndPanelClose.Add(this, &Start_Game_Sequence::ShowNews);
    Whats_New_Panel::onWhatsNewsCloseButtonTap.Add(this, &Start_Game_Sequence::ShowOfflineEarnings);
    OfflinePanel::onCollected.Add(this, &Start_Game_Sequence::ShowInvite);
    Instagram_Connect_Panel::onInstagramClosed.Add(this, &Start_Game_Sequence::OnInviteClosed);
}

void Start_Game_Sequence::Begin() {
    engine::Log::Info("Start_Game_Sequence >> TutorialManager_onTuturialDone");
    if (TutorialManager::inTutorial || !Saved().isTutorialSuccess || !Saved().isTutorialSuccessPhase3) return;
    if (!IsReturning()) ++Saved().enterGameCount;

    if (HasTokensOfEndedEvent()) return onEventEndTrigger();
    ShowNews();
}

void Start_Game_Sequence::ShowNews() {
    if (IsReturning()) return onNewsTrigger();
    ShowOfflineEarnings();
}

void Start_Game_Sequence::ShowOfflineEarnings() {
    // Once only: the news can be opened and closed again later, and must not offer the same earnings twice.
    if (std::exchange(isHadIdleEarning, false) && !isInit) return onOfflineTrigger();
    ShowInvite();
}

void Start_Game_Sequence::ShowInvite() {
    if (Saved().isStartGameInstagramShow || !IsReturning()) return ShowEventPanel(false);
    Saved().isStartGameInstagramShow = isInstagramShowFromStartGame = true;
    onInstagramTrigger();
    isInit = true;
}

void Start_Game_Sequence::OnInviteClosed() {
    if (std::exchange(isInstagramShowFromStartGame, false)) ShowEventPanel(true);
}

void Start_Game_Sequence::ShowEventPanel(bool isForce) {
    if (isInit && !isForce) return;
    if (Event_Controller::Instance->RunningEvent() && !Tuning().isNotUseEventSystem &&
        !TutorialManager::isShowingIAPPiers) {
        const bool wasExplained = std::exchange(Saved().isFirstTimeSeenEventPass, true);
        (wasExplained ? onEventNewsTrigger : onEventTutorialTrigger)();
    }
    isInit = true;
}

}  // namespace velmora

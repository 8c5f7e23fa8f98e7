#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The chain of pop-ups at each start: event end, what's new, offline earnings, the social invite, the event's news.
// It opens none of them: it raises a trigger, and that pop-up's close event calls it back.
class Start_Game_Sequence : public engine::Component {
public:
    static inline engine::Event<> onEventEndTrigger, onNewsTrigger, onOfflineTrigger, onInstagramTrigger;
    static inline engine::Event<> onEventNewsTrigger, onEventTutorialTrigger;

    // The chain is past the offline earnings: later ones show themselves.
    static inline bool isInit = false;

    // Runs the chain again. Nothing binds it: the news would never stay closed.
    void Event_News_Panel_onEventNewsPanelClose() { Begin(); }

private:
    static inline const engine::ResetOnShutdown reset{isInit};

    void Awake() override;

    void Begin();
    void ShowNews();
    void ShowOfflineEarnings();
    void ShowInvite();
    void OnInviteClosed();
    void ShowEventPanel(bool isForce);

    bool isHadIdleEarning = false;
    bool isInstagramShowFromStartGame = false;
};

}  // namespace velmora

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace velmora {

// Leads a new player through the first minutes. While `inTutorial` is set most of the park's timers wait.
class TutorialManager : public engine::Component {
public:
    static inline bool inTutorial = false;
    static inline bool firstPier = false;          // waiting for the very first tap on the pier
    static inline bool managerAvailable = false;   // the pier's manager may be tapped
    static inline bool lockCamera = false;         // the script has the camera
    static inline bool isShowingIAPPiers = false;  // the starter pack is about to be offered
    static inline const engine::ResetOnShutdown reset{isShowingIAPPiers, inTutorial, lockCamera, firstPier,
                                                      managerAvailable};

    static inline engine::Event<> onTutorialStart;
    // Once in every start: at once for a returning player, after the last step for a new one.
    static inline engine::Event<> onTuturialDone;
    // Only when a new player finishes the last step.
    static inline engine::Event<> onTutorialEnd;

    static inline engine::Event<int, const std::string&, const std::string&> onTutorialProcess;
    static inline engine::Event<int, const std::string&, const std::string&> onAfterTutorialProcess;
    static inline engine::Ref<TutorialManager> current;

    bool towerIsLock() const { return false; }
    void TriggerStartTutorial();
    void SkipTutorial();
};

}  // namespace velmora

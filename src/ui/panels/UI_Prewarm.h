#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class UI_Panel;

// Opens the listed windows for one frame once the world has spawned, so that the cost of a first opening is paid
// behind the loading screen. Whoever must not react to those openings tests isPrewarming.
class UI_Prewarm : public engine::Component {
public:
    static inline bool isPrewarming = false;
    static inline engine::Event<> onPrewarmCompleted;

    engine::Ref<engine::Object> objScreenBlock;
    std::vector<engine::Ref<UI_Panel>> uI_Panels;

private:
    static inline const engine::ResetOnShutdown reset{isPrewarming};

    void Awake() override;
    engine::Routine Prewarm();

    engine::RoutineHandle prewarmCoroutine;
};

}  // namespace velmora

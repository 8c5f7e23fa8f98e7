#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Canvas;
class Group;
}  // namespace engine

namespace velmora {

// Hides the whole UI on the cheat panel's switch, for clean pictures of the park.
class No_UI : public engine::Component {
public:
    static inline engine::Ref<No_UI> Instance;
    static inline bool isHide = false;
    static inline engine::Event<bool> onHideAllUI;

    engine::Ref<engine::Group> canvasGroup;
    std::vector<engine::Ref<engine::Object>> objsParticle;
    std::vector<engine::Ref<engine::Canvas>> canvas;

private:
    static inline const engine::ResetOnShutdown reset{isHide};

    void Awake() override;
    void SetHidden(bool hidden);
};

}  // namespace velmora

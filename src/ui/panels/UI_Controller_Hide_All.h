#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class UIController;

// Shows or hides a group of UIControllers together, and reports when any and when all of them have finished.
class UI_Controller_Hide_All : public engine::Component {
public:
    // Hidden children stay active, so that they can be shown again.
    bool reusable = true;
    bool collectFromChild = true;
    bool showAllUI_controllerOnEnable = false;
    std::vector<engine::Ref<UIController>> list;

    engine::Event<> OnAnyChildDoneShow, OnAnyChildDoneHide;
    engine::Event<> OnAllChildDoneShow, OnAllChildDoneHide;

    // Once: hears every controller in the list, gathered from the children first when asked to.
    void Init();
    void CallAllChildShow();
    void CallAllChildHide();
    void HideAll();

private:
    enum class UI_State { Unreported, Shown, Hidden };

    void Awake() override { Init(); }
    void OnEnable() override;
    void Report(size_t index, UI_State state);

    std::vector<UI_State> uiStateList;
    bool doneInit = false;
};

}  // namespace velmora

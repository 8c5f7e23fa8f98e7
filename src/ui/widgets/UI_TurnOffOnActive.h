#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

// Hides a group of objects, or shows it, each time it is enabled. It remembers the last of the two that was asked for.
class UI_TurnOffOnActive : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> gameObjects;
    bool CollectChildren = false;  // the direct children join the group on waking
    bool ShowInstead = false;

    void ShowEverything() { Apply(true); }
    void HideEverything() { Apply(false); }

private:
    void Awake() override;
    void OnEnable() override { Apply(ShowInstead); }
    void Apply(bool isShown);
};

}  // namespace velmora

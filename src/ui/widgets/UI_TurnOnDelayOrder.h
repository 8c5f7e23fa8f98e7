#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

// Reveals, or hides, a list of objects one after another. It goes on even while game time stands still.
class UI_TurnOnDelayOrder : public engine::Component {
public:
    enum class CollectMode { CustomGameObjects, CollectOnAwake, CollectOnEnable };

    std::vector<engine::Ref<engine::Object>> gameObjects;
    float delayPerObject = 0.05f;
    CollectMode collectMode = CollectMode::CustomGameObjects;
    bool DoOnEnable = false;
    bool turnOffInstead = false;
    bool useRealTime = true;
    bool onlyDoOnParentActive = false;

    // Makes the direct children the list.
    void CollectChild();
    void HideEverything();
    void ShowUpEverythingWithDelay();
    void HideUpEverythingWithDelay();

private:
    void Awake() override;
    void OnEnable() override;

    void PrepareDelay();
    engine::Wait Delay() const;
    engine::Routine Reveal();
    engine::Routine Conceal();

    float acutalDelay = 0.05f;
};

}  // namespace velmora

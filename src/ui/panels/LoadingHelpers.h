#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Keeps its object on screen from the loading scene into the game scene, until loading has completed.
class UI_Prewarm_Helper_Loading : public engine::Component {
    void Awake() override;
};

// Leaves its object in its parent canvas while the game loads, and then lifts it to a sorting order of its own.
class UISortingHelperLoading : public engine::Component {
public:
    int sortingOrder = 0;

private:
    void Awake() override;
};

}  // namespace velmora

#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The window in which structures are built and upgraded and investments are bought.
class UpgradePanel : public engine::Component {
public:
    static inline engine::Event<> onUpgrade;

    int GetAvailableInvestmentCount() const { return 0; }
    static inline engine::Event<> onPanelOpened;
    static inline engine::Event<> onUpgradeButtonCreated;
};

}  // namespace velmora

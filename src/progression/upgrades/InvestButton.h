#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// One investment's card in the upgrade window.
class InvestButton : public engine::Component {
public:
    // Its picture's key, its name and its description.
    static inline engine::Event<const std::string&, const std::string&, const std::string&> onInvestUpgrade;
};

}  // namespace velmora

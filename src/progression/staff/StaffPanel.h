#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace velmora {

// The staff window. It also tells the figures in the park who is hired, by answering `Staff::onInitialize`.
class StaffPanel : public engine::Component {
public:
    // After each rebuild of the roster.
    static inline engine::Event<> onInitialized;
    // A member was obtained for the first time; the rebuild follows.
    static inline engine::Event<const std::string&> onStaffUnlock;
};

}  // namespace velmora

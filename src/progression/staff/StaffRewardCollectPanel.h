#pragma once

#include "platform/scene/Component.h"

namespace velmora {

struct StaffData;

// Shows what a tapped staff member has to give. The figure pays when the player confirms.
class StaffRewardCollectPanel : public engine::Component {
public:
    static inline engine::Event<const StaffData&> onSuccess;
};

}  // namespace velmora

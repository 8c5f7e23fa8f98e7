#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The window for inviting friends.
class Invite_Friends_Panel : public engine::Component {
public:
    static inline engine::Event<> onExtraPiersDisable;
};

}  // namespace velmora

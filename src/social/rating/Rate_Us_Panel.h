#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// Asks a happy player for a rating, and an unhappy one for feedback.
class Rate_Us_Panel : public engine::Component {
public:
    static inline engine::Event<> onFeedbackButtonTap;
};

}  // namespace velmora

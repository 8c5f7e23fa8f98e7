#pragma once

#include "platform/scene/Component.h"

namespace velmora {

struct IAPContentData;

// A pop-up that presents one offer.
class IAPInfoPanel : public engine::Component {
public:
    static inline engine::Event<const IAPContentData&, engine::Vec3> onBought;
};

}  // namespace velmora

#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// One item's card in the event shop.
class Event_Shop_Content : public engine::Component {
public:
    static inline engine::Event<> onClaimAble;
    static inline engine::Event<> onNotEnoughWithVIPPack;
    static inline engine::Event<> onStartCountTimer;
    static inline engine::Event<const std::string&> onBoosterMultiplerBought;
};

}  // namespace velmora

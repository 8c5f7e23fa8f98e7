#pragma once

#include "core/design/ObjectData.h"

namespace velmora {

// The name and icon of an event-shop buff. Its uid is the name of the buff's reward type.
struct BuffData : ObjectData {};

}  // namespace velmora

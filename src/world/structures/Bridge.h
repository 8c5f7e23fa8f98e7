#pragma once

#include "world/structures/Structures.h"

namespace velmora {

// A structure that guests walk through without queuing. It opens with the structure it leads to.
class Bridge : public Structures {};

}  // namespace velmora

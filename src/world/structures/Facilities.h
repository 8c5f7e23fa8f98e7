#pragma once

#include "world/structures/Structures.h"

namespace velmora {

// An ordinary ride or free attraction: the cycle of `Structures` with nothing replaced.
class Facilities : public Structures {};

}  // namespace velmora

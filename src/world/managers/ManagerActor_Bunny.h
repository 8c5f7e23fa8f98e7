#pragma once

#include "world/managers/ManagerActor.h"

namespace velmora {

// The manager of a ride. Only its looks set it apart.
class ManagerActor_Bunny : public ManagerActor {};

}  // namespace velmora

#pragma once

#include "world/managers/ManagerActor.h"

namespace velmora {

// The manager of a pier or the monorail. Only its looks set it apart.
class ManagerActor_Robot : public ManagerActor {};

}  // namespace velmora

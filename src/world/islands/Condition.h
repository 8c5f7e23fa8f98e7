#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace velmora {

// Shows its object (the price tag hangs under it) once a structure's unlock conditions hold, and builds a structure
// that comes with another one. It stays bound to the first uid it is given.
class Condition : public engine::Component {
public:
    void RefreshUnlockState(const std::string& uid);

private:
    void Awake() override;
    void Refresh();

    std::string saveUID;
};

}  // namespace velmora

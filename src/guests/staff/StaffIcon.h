#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace engine {
class Image;
}

namespace velmora {

struct StaffData;

// Shows a staff member's picture from the first time it is enabled.
class StaffIcon : public engine::Component {
public:
    engine::Wired<engine::Image> imgIcon{this, "imgIcon"};
    std::shared_ptr<StaffData> staffData;

private:
    void OnEnable() override;

    bool isInitial = false;
};

}  // namespace velmora

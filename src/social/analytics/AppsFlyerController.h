#pragma once

#include "platform/scene/Component.h"
#include "social/analytics/AppsFlyerService.h"

namespace velmora {

// Tells the attribution client of each purchase that the player started and completed, and of each invite sent.
class AppsFlyerController : public engine::Component {
public:
    AppsFlyerService appsFlyerService;

private:
    void Awake() override;
};

}  // namespace velmora

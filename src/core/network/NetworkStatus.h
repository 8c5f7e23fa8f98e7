#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace velmora {

// Watches whether the device can reach a network and announces each change, starting with the first connection.
class NetworkStatus : public engine::Component {
public:
    static inline engine::Event<bool> onInternetOkay;

    float checkingEverySecond = 4;  // 0 or less checks every frame

    // True waits for the connection to come, false for it to go.
    void StartCheckingNetwork(bool isCheckNetworkOkay);

private:
    void Start() override { StartCheckingNetwork(true); }
    engine::Routine Watch();

    bool checkIsNetworkOkay = true;
    engine::RoutineHandle networkCheckingRoutine;
};

}  // namespace velmora

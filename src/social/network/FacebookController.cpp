#include "social/network/FacebookController.h"

#include "platform/scene/Log.h"

namespace velmora {

void FacebookController::Logout() {
    engine::Log::Info("Already logout");
}

}  // namespace velmora

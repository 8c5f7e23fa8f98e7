#include "social/games/GooglePlayGameServiceUtilities.h"

#include "platform/scene/Log.h"

namespace velmora {

void GooglePlayGameServiceUtilities::SignIn() {
    engine::Log::Info("No games service to sign in to");
}

}  // namespace velmora

#pragma once

namespace velmora {

// The game's door to the platform's games service.
struct GooglePlayGameServiceUtilities {
    static void SignIn();
};

}  // namespace velmora

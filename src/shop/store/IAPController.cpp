#include "shop/store/IAPController.h"

namespace velmora {

void IAPController::Initialize() {
    onIAPInitialized(nullptr);
    onIAPInitializeForLoadingScene();
}

}  // namespace velmora

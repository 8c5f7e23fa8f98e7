/*
 * Builds the game scene by passing one screen through the add function of every listed feature,
 * then finishing it.
 */
#include "scenes/GameScene.h"

#include "core/startup/SceneNameController.h"
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"

namespace velmora {

engine::ObjectPtr BuildGameScene() {
    Screen screen{std::string(SceneNameController::GameScene)};

// The semicolon is part of the macro, so the list expands to complete statements.
#define VELMORA_ADD_FEATURE(add) add(screen);
    VELMORA_FEATURES(VELMORA_ADD_FEATURE)
#undef VELMORA_ADD_FEATURE

    return screen.Finish();
}

}  // namespace velmora

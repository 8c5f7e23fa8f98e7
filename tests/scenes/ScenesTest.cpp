#include "scenes/Scenes.h"

#include <gmock/gmock.h>

#include "core/Data.h"
#include "platform/scene/Stage.h"

namespace velmora {
namespace {

// The game registers its scenes while the design data is still read beside the opening window: nothing may wait for
// the data before a scene or a model is built.
TEST(Scenes, RegisterWithoutTheDesignData) {
    DropData();
    EXPECT_NO_THROW(RegisterScenes());
    engine::Stage::Shutdown();
}

}  // namespace
}  // namespace velmora

// What the fuzzer has found: input that once crashed the game, or left it unplayable.

#include "core/save/PlayerData.h"
#include "platform/ui/Sprite.h"
#include "support/Player.h"

namespace velmora {
namespace {

TEST(DamagedInput, APictureKeyCannotReachBeyondTheArt) {
    EXPECT_TRUE(engine::Sprite("coin").Exists());
    // The first once named the folder itself, on which the picture reader crashed.
    for (const std::string& key : {std::string(1, '\0'), std::string("../art/coin")}) {
        EXPECT_FALSE(engine::Sprite(key).Exists());
    }
}

TEST(DamagedInput, ATutorialThatIsFinishedButNotMarkedSoEnds) {
    Player player = Player::From("mid-game", {.editSave = [](PlayerData& data) { data.isTutorialSuccess = false; }});
    player.Step(1s);
    EXPECT_TRUE(player.CanTap("btnStaff"));
}

}  // namespace
}  // namespace velmora

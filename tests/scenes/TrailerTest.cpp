// The game's own advert, as it stands on screens of every shape.

#include "platform/ui/UiRect.h"
#include "support/Player.h"

namespace velmora {
namespace {

TEST(Trailer, ItsTitleWordsAndTimerStandApartOnEveryShape) {
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, {540, 1260}, {1280, 720}, {1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Player player = Player::From("tutorial-done", {.size = size});
        player.Tap("btnIAP");
        player.Step(0.5s);
        player.RevealAndTap("IAPPanel/SP0602/buy");
        player.Step(3s);

        const engine::Rect screen{{0, 0}, size};
        const engine::Rect parts[] = {player.Find<engine::UiRect>("Fake_Ad_Panel/logo").ScreenRect(),
                                      player.Find<engine::UiRect>("Fake_Ad_Panel/ST00Slide").ScreenRect(),
                                      player.Find<engine::UiRect>("Fake_Ad_Panel/captions").ScreenRect(),
                                      player.Find<engine::UiRect>("Fake_Ad_Panel/objTimer").ScreenRect()};
        for (size_t one = 0; one < std::size(parts); ++one) {
            EXPECT_EQ(parts[one].Intersection(screen).Size(), parts[one].Size()) << one << " leaves the screen";
            for (size_t other = one + 1; other < std::size(parts); ++other) {
                // On a tall screen the words stand in the island's box, above its ride.
                if (one == 1 && size.y > size.x) continue;
                EXPECT_TRUE(parts[one].Intersection(parts[other]).IsEmpty()) << one << " meets " << other;
            }
        }
    }
}

}  // namespace
}  // namespace velmora

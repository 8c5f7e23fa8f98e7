/*
 * Loads a made-up clip through AssetLoader to pin down when the callback comes and when two loads
 * share one clip. An unknown or empty key is answered without a clip during the call itself. A
 * known key is answered only once the player steps frames, and not at all if the owner has gone by
 * then. CountedClip counts how often the clip is really made, which tells a kept clip from a new
 * one.
 */
#include <gmock/gmock.h>

#include "core/assets/AssetLoader.h"
#include "platform/storage/Assets.h"
#include "platform/ui/VideoClip.h"
#include "support/Player.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// A clip of two frames that counts how often it is made.
struct CountedClip {
    static constexpr const char* kKey = "clip:counted";
    int made = 0;

    CountedClip() {
        // The maker holds `this`, so the object has to stay alive and in place for as long as the
        // key may be loaded.
        engine::Assets::RegisterClip(kKey, [this] {
            ++made;
            return engine::VideoClip{.frames = {"coin", "gem"}, .framesPerSecond = 2};
        });
    }
};

TEST(AssetLoader, AnswersABadClipKeyAtOnceAndAGoodOneInALaterFrameWhileItsOwnerLasts) {
    Player player = Player::From("mid-game");
    const CountedClip counted;
    std::vector<std::string> heard;
    const auto note = [&heard](std::string what) {
        return [&heard, what](const AssetLoader::Clip& clip) {
            heard.push_back(what + (clip ? fmt::format(" {} frames", clip->frames.size()) : " none"));
        };
    };
    auto owner = engine::Object::Make("owner"), gone = engine::Object::Make("gone");

    AssetLoader::LoadVideoClip(CountedClip::kKey, owner.get(), note("good"));
    AssetLoader::LoadVideoClip(CountedClip::kKey, gone.get(), note("for one gone"));
    AssetLoader::LoadVideoClip("clip:nothing", owner.get(), note("unknown"));
    AssetLoader::LoadVideoClip("", owner.get(), note("empty"));
    // The owner goes after its load was asked for but before any frame, so its callback must never
    // be heard.
    gone.reset();
    EXPECT_THAT(heard, ElementsAre("unknown none", "empty none"));

    player.StepFrames(2);
    EXPECT_THAT(heard, ElementsAre("unknown none", "empty none", "good 2 frames"));
}

TEST(AssetLoader, KeepsAMadeClipForTheNextLoadUnlessItWasHandedBack) {
    Player player = Player::From("mid-game");
    const CountedClip counted;
    auto owner = engine::Object::Make("owner");
    std::vector<AssetLoader::Clip> loaded;
    const auto keep = [&loaded](AssetLoader::Clip clip) { loaded.push_back(std::move(clip)); };

    AssetLoader::LoadVideoClip(CountedClip::kKey, owner.get(), keep);
    // The last argument hands the clip back: loads one and two share the first clip, load three
    // makes a second, so `made` ends at 2.
    AssetLoader::LoadVideoClip(CountedClip::kKey, owner.get(), keep, true);
    AssetLoader::LoadVideoClip(CountedClip::kKey, owner.get(), keep);
    player.StepFrames(2);

    ASSERT_EQ(loaded.size(), 3);
    EXPECT_EQ(loaded[0], loaded[1]);
    EXPECT_NE(loaded[1], loaded[2]) << "handed back, so made again";
    EXPECT_EQ(counted.made, 2);
}

}  // namespace
}  // namespace velmora

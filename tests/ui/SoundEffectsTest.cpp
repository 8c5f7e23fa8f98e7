/*
 * Checks how one sound effect component starts, limits, loops and silences its clips, and how its
 * pool lends out audio sources. The fixture puts a pool, a component and a one-second clip on the
 * shared Stage. Most tests then play sounds, move time on by hand, and read the sources left in
 * the scene and the count of starts. The last one skips playback and inspects the samples that the
 * clips synthesise.
 */
#include <gmock/gmock.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Stage.h"
#include "scenes/sounds/Sounds.h"
#include "ui/audio/SfxData.h"
#include "ui/audio/SfxObject.h"
#include "ui/audio/SfxPooler.h"
#include "ui/panels/UI_Prewarm.h"

namespace velmora {
namespace {

using engine::AudioClip;
using engine::Stage;

class SoundEffects : public testing::Test {
protected:
    SoundEffects() {
        sfx.soundData = std::make_shared<SfxData>();
        sfx.soundData->clips = {&AudioClip::Register({"one second", 1, {}})};
        sfx.OnSfxStart.Add([this] { ++starts; });
    }
    void TearDown() override { Stage::Shutdown(); }

    // Time moves only through these frames of 0.01 s, so Wait(0.5f) is 50 of them and no test
    // depends on the real clock.
    static void Wait(float seconds) {
        for (int i = 0; i < seconds * 100; ++i) Stage::RunFrame(0.01f);
    }
    static std::vector<engine::AudioSource*> Playing() { return Stage::Root().GetAllInChildren<engine::AudioSource>(); }

    engine::Object& pool = Stage::Root().AddChild("pool").Add<SfxPooler>().GetObject();
    SfxController& sfx = Stage::Root().AddChild("sfx").Add<SfxController>();
    int starts = 0;
};

TEST_F(SoundEffects, ThePoolGrowsIsReusedAndForgetsWhatWasDestroyed) {
    for (int round = 0; round < 2; ++round) {
        // No frame runs between the eleven calls, so each sound needs a source of its own. The
        // second round must find those eleven idle again and leave the pool no larger.
        for (int i = 0; i < 11; ++i) sfx.Play();
        EXPECT_EQ(Playing().size(), 11);
        Wait(1.1f);
        EXPECT_EQ(Playing().size(), 0);
        EXPECT_EQ(pool.ChildCount(), 11);
    }

    // The stop must not carry over to the sound started right after it, which is still playing
    // half a second later.
    sfx.Play();
    sfx.ForceStop();
    sfx.Play();
    Wait(0.5f);
    ASSERT_EQ(Playing().size(), 1);
    EXPECT_TRUE(Playing()[0]->IsPlaying());
}

TEST_F(SoundEffects, ACoolDownEndsWithTimeAStopOrADisable) {
    sfx.coolDown = 2;
    const std::function<void()> endings[] = {[] { Wait(2.1f); }, [&] { sfx.HardStop(); },
                                             [&] {
                                                 sfx.GetObject().SetActive(false);
                                                 sfx.GetObject().SetActive(true);
                                             }};
    // The second Play of a round falls into the cool down and is not counted, so starts goes 1, 2,
    // 3. The third ending is proved by the fourth start after the loop.
    for (int expected = 1; const auto& end : endings) {
        sfx.Play();
        sfx.Play();
        EXPECT_EQ(starts, expected++);
        end();
    }
    sfx.Play();
    EXPECT_EQ(starts, 4);
}

TEST_F(SoundEffects, EvenChanceZeroPlaysOnceInAHundredAndThePrewarmIsSilent) {
    sfx.chance = 0;
    for (int i = 0; i < 2000; ++i) sfx.Play();
    // One in a hundred gives 20 starts on average in 2000 tries; the bounds leave wide room for
    // chance.
    EXPECT_THAT(starts, testing::AllOf(testing::Ge(5), testing::Le(45)));

    sfx.chance = 100;
    starts = 0;
    for (int i = 0; i < 10; ++i) sfx.Play();
    EXPECT_EQ(starts, 10);
    // The ten clips have to end first, or the source at index 0 would not be the prewarmed one.
    Wait(1.1f);
    UI_Prewarm::isPrewarming = true;
    sfx.Play();
    EXPECT_EQ(Playing().at(0)->Volume(), 0);
}

TEST_F(SoundEffects, ALoopFadesInOnceRepeatsAtFullVolumeAndCanBeFadedOut) {
    sfx.loop = true;
    sfx.soundData->FadeInDuration = sfx.soundData->FadeOutDuration = 0.2f;
    sfx.Play();
    EXPECT_LT(Playing().at(0)->Volume(), 0.1f);
    // The second start has come before the clip's full second is over. Its volume is already 1,
    // where a new fade of 0.2 s would still be under way.
    Wait(0.85f);
    EXPECT_EQ(starts, 2);
    ASSERT_EQ(Playing().size(), 1);
    EXPECT_EQ(Playing()[0]->Volume(), 1);

    sfx.ForceFadeOut();
    Wait(0.1f);
    EXPECT_THAT(Playing().at(0)->Volume(), testing::AllOf(testing::Gt(0), testing::Lt(0.9f)));
    Wait(2);
    EXPECT_EQ(Playing().size(), 0);
    EXPECT_EQ(starts, 2);
}

TEST_F(SoundEffects, EveryClipIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    // Music has to stay the last value of the enum, or the sounds listed after it go unchecked.
    for (int sound = 0; sound <= static_cast<int>(Sound::Music); ++sound) {
        const AudioClip& clip = *AddSound(sfx.GetObject(), static_cast<Sound>(sound)).soundData->clips.at(0);
        SCOPED_TRACE(clip.key);
        std::vector<float> samples(static_cast<size_t>(clip.length * AudioClip::kSampleRate));
        clip.synthesise(samples);

        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; }));
        EXPECT_GT(std::ranges::max(samples), 0.3f);
        // A wave that starts or stops away from zero is heard as a click.
        EXPECT_NEAR(samples.front(), 0, 0.001f);
        EXPECT_NEAR(samples.back(), 0, 0.001f);
    }
}

}  // namespace
}  // namespace velmora

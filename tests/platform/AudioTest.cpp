#include <gmock/gmock.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Stage.h"
#include "support/Loudness.h"

namespace engine {
namespace {

int timesSynthesised = 0;

// A second of silence and then a second of tone.
const AudioClip& LateTone() {
    return AudioClip::Register({"LateTone", 2, [](std::span<float> samples) {
                                    ++timesSynthesised;
                                    for (size_t i = samples.size() / 2; i < samples.size(); ++i)
                                        samples[i] = 0.5f * std::sin(0.1f * static_cast<float>(i));
                                }});
}

class Sound : public testing::Test {
protected:
    Sound() { source.clip = &LateTone(); }
    void TearDown() override {
        Stage::Shutdown();
        Audio::Close();
    }

    AudioSource& source = Stage::Root().AddChild("speaker").Add<AudioSource>();
};

TEST_F(Sound, ReachesTheOutputThroughItsOwnMixerOnly) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    source.Play();
    EXPECT_LT(Loudness(), kSilence);
    source.Play(1);
    const float full = Loudness();
    EXPECT_GT(full, 0.3f);

    source.SetVolume(0.5f);
    Audio::SetVolume(Mixer::Music, -100);
    EXPECT_NEAR(Loudness(), full / 2, 0.02f);
    Audio::SetVolume(Mixer::Effects, -100);
    EXPECT_LT(Loudness(), kSilence);
}

TEST_F(Sound, APauseHoldsItWhereItIs) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    const std::function<void(bool)> pauses[] = {Audio::SetPaused, Stage::SendPause};
    for (const auto& pause : pauses) {
        source.Play(1);
        pause(true);
        EXPECT_LT(Loudness(3), kSilence);
        pause(false);
        EXPECT_GT(Loudness(), 0.3f);
    }

    Audio::SetPaused(true);
    source.Play(1);
    EXPECT_LT(Loudness(3), kSilence);
    source.Stop();
    Audio::SetPaused(false);
    EXPECT_LT(Loudness(), kSilence) << "what was stopped during the pause stays stopped";
}

TEST_F(Sound, LastsTheSameFramesWithOrWithoutAnOutput) {
    const auto framesPlayed = [&] {
        int frames = 0;
        for (source.Play(0.45f); source.IsPlaying(); ++frames) Stage::RunFrame(0.1f);
        return frames;
    };
    source.SetPitch(2);
    timesSynthesised = 0;
    EXPECT_EQ(framesPlayed(), 8);
    EXPECT_EQ(timesSynthesised, 0);

    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    EXPECT_EQ(framesPlayed(), 8);
    EXPECT_EQ(framesPlayed(), 8);
    EXPECT_EQ(timesSynthesised, 1);
}

}  // namespace
}  // namespace engine

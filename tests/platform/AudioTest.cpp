/*
 * Checks sound by listening to it: clips made from formulas play through a loopback output, and
 * the captured samples or their loudness are compared with what the formulas give. The fixture
 * puts one source on the stage, and a test opens the output it needs before it listens. Where a
 * clip is heard, how loud it is and when it ends then tell the position, volume and pitch that the
 * mixer used. The last test opens the speakers instead, which cannot be captured.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <numbers>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Stage.h"
#include "support/Loudness.h"

namespace engine {
namespace {

// Counts how often LateTone or StreamedRamp is made whole; Tone does not count. It is shared by
// the tests, so one that reads it sets it to 0 first.
int timesSynthesised = 0;

// A second of silence and then a second of tone.
const AudioClip& LateTone() {
    // The loudness tells where in the clip a voice stands: played from 0 it is silent at first,
    // played from 1 it sounds at once.
    return AudioClip::Register({"LateTone", 2, [](std::span<float> samples) {
                                    ++timesSynthesised;
                                    for (size_t i = samples.size() / 2; i < samples.size(); ++i)
                                        samples[i] = 0.5f * std::sin(0.1f * static_cast<float>(i));
                                }});
}

// One second of a 400 Hz tone, a whole number of cycles, so that it loops without a seam.
const AudioClip& Tone() {
    return AudioClip::Register({"Tone", 1, [](std::span<float> samples) {
                                    for (size_t i = 0; i < samples.size(); ++i)
                                        samples[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * 400 *
                                                                     static_cast<float>(i) / AudioClip::kSampleRate);
                                }});
}

// A second that rises steadily from 0, made as it plays: sample `i` is i / 100,000.
const AudioClip& StreamedRamp() {
    // A position of its own in each stream lets two voices play the clip at different places. The
    // modulo takes it back to 0 after the last sample, so a looping voice needs no new stream.
    class Ramp final : public ClipStream {
    public:
        explicit Ramp(size_t first) : at(first) {}
        void Next(std::span<float> samples) override {
            // Adds to what is there instead of replacing it, so that several voices can share one
            // buffer.
            for (float& sample : samples) sample += static_cast<float>(at++ % AudioClip::kSampleRate) / 100'000;
        }

    private:
        size_t at;
    };
    // The function for the whole clip writes nothing and just counts, so any use of it shows. The
    // second function gets the sample to begin at, which for a start at 0.25 is a quarter of the
    // sample rate.
    return AudioClip::Register({"StreamedRamp", 1, [](std::span<float>) { ++timesSynthesised; },
                                [](size_t first) { return std::make_unique<Ramp>(first); }});
}

class Sound : public testing::Test {
protected:
    Sound() { source.clip = &LateTone(); }
    // The stage goes first, so the sources are gone before the output that they play to. Close may
    // find that the test has already closed it.
    void TearDown() override {
        Stage::Shutdown();
        Audio::Close();
    }

    // Owned by the stage, so the reference is dead after Shutdown. It is initialised before the
    // constructor's body, which already sets its clip.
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
    // Turning the music down must change nothing here: the loudness is halved by the source's own
    // volume alone. The source is heard through Effects, whose volume then silences it.
    Audio::SetVolume(Mixer::Music, -100);
    EXPECT_NEAR(Loudness(), full / 2, 0.02f);
    Audio::SetVolume(Mixer::Effects, -100);
    EXPECT_LT(Loudness(), kSilence);
}

TEST_F(Sound, APauseHoldsItWhereItIs) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    // The sound's own pause and the stage's pause must both hold it.
    const std::function<void(bool)> pauses[] = {Audio::SetPaused, Stage::SendPause};
    for (const auto& pause : pauses) {
        source.Play(1);
        pause(true);
        // Three seconds is longer than the one second of tone left. Had the clip run on unheard,
        // it would be over and the check after the pause would hear nothing.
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
    // At pitch 2, the 1.55 seconds left of the 2 take 0.775 seconds, which end within the eighth
    // frame of 0.1. Without an output the clip is timed but its samples are not made.
    EXPECT_EQ(framesPlayed(), 8);
    EXPECT_EQ(timesSynthesised, 0);

    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    EXPECT_EQ(framesPlayed(), 8);
    EXPECT_EQ(framesPlayed(), 8);
    // Two plays with an output make the samples once, so they are kept for the second.
    EXPECT_EQ(timesSynthesised, 1);
}

TEST_F(Sound, PitchStepsThroughTheClipSmoothlyAndALoopPlaysOnPastItsEnd) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    source.clip = &Tone();
    source.loop = true;
    for (const float pitch : {0.25f, 1.0f, 1.5f, 2.0f}) {
        source.SetPitch(pitch);
        source.Play(0.5f);
        const std::vector<float> heard = Audio::Capture(2);
        int rises = 0;
        float largestStep = 0;
        for (size_t i = 1; i < heard.size(); ++i) {
            // A tone crosses zero upwards once a cycle, so half the count over two seconds is its
            // frequency: 100 at pitch 0.25, 800 at pitch 2. From pitch 1 up, the capture also runs
            // over the clip's end.
            rises += heard[i - 1] < 0 && heard[i] >= 0;
            // The steepest slope of 0.5 sin(2πft) is πf a second. That gives the bound below, with
            // a tenth to spare; a jump at the loop's seam would break it too.
            largestStep = std::max(largestStep, std::abs(heard[i] - heard[i - 1]));
        }
        EXPECT_NEAR(rises / 2.0f, 400 * pitch, 2) << pitch;
        // A tone read between its samples changes no faster than the tone it plays; repeating samples would jump.
        EXPECT_LT(largestStep, 1.1f * std::numbers::pi_v<float> * 400 * pitch / AudioClip::kSampleRate) << pitch;
    }

    source.SetPitch(1);
    source.loop = false;
    source.Play(0.5f);
    EXPECT_GT(Loudness(0.4f), 0.45f);
    // 0.4 seconds were heard and 0.1 are taken here, which uses up the half second that was left.
    Audio::Capture(0.1f);
    EXPECT_LT(Loudness(), kSilence) << "the clip has ended";
}

TEST_F(Sound, AStreamedClipIsNeverMadeWholeAndEachVoiceHasAStreamOfItsOwn) {
    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    timesSynthesised = 0;
    // Preparing must not make a streamed clip whole either, so the count is set to 0 before this.
    Audio::Prepare(StreamedRamp());
    AudioSource& other = Stage::Root().AddChild("other speaker").Add<AudioSource>();
    const std::pair<AudioSource*, float> starts[] = {{&source, 0.25f}, {&other, 0.75f}};
    for (auto [speaker, start] : starts) {
        speaker->clip = &StreamedRamp();
        speaker->loop = true;
        speaker->Play(start);
    }

    const std::vector<float> heard = Audio::Capture(1);
    for (size_t i = 0; i < heard.size(); i += 997) {
        // The sum holds only if both voices keep their own place: the one from 0.75 wraps to 0
        // after a quarter of a second, the one from 0.25 after three quarters.
        const auto rampAt = [i](float start) {
            return static_cast<float>((static_cast<size_t>(start * AudioClip::kSampleRate) + i) %
                                      AudioClip::kSampleRate) /
                   100'000;
        };
        EXPECT_NEAR(heard[i], rampAt(0.25f) + rampAt(0.75f), 1e-6f) << i;
    }
    EXPECT_EQ(timesSynthesised, 0);
}

// The speakers' own thread mixes while the game changes its voices; a machine without the driver plays silent.
TEST_F(Sound, TheSpeakersOpenOnlyWhereTheMachineHasThem) {
    const std::pair<const char*, bool> drivers[] = {{"dummy", true}, {"no-such-driver", false}};
    for (const auto& [driver, opens] : drivers) {
        // Must come before Open, as SDL reads the variable when it chooses its driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        EXPECT_EQ(Audio::Open(Audio::Output::Speakers), opens) << driver;
        source.clip = &Tone();
        // Pitch, restarts and pauses change at different intervals, so that they meet in many
        // combinations while the other thread mixes. The same calls must also work when Open has
        // failed.
        for (int frame = 0; frame < 20; ++frame) {
            source.SetPitch(1 + 0.1f * static_cast<float>(frame % 5));
            if (frame % 7 == 0) source.Play(0.1f);
            Audio::SetPaused(frame % 3 == 0);
            Stage::RunFrame(0.01f);
        }
        EXPECT_TRUE(Audio::Capture(1).empty()) << "only the loopback output captures";
        Audio::Close();
    }
    // The environment belongs to the whole process, so the failing driver would otherwise stay for
    // later tests.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine

#include "scenes/sounds/Music.h"

#include <gmock/gmock.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Stage.h"
#include "support/Loudness.h"

namespace velmora {
namespace {

using engine::Audio;
using engine::AudioClip;
using engine::Stage;

// The waltz is played from a stream that makes it as the mixer goes; what is heard must be the clip made whole, read
// between its samples along a straight line and, in the loop, on from its last sample to its first.
TEST(Music, TheStreamedWaltzIsTheWholeClipFromAnyPlaceAtAnyPitchAndRate) {
    const AudioClip& waltz = sounds::ParkWaltz();
    std::vector<float> whole(static_cast<size_t>(waltz.length * AudioClip::kSampleRate));
    waltz.synthesise(whole);
    const auto wholeAt = [&](double position) {
        const auto at = static_cast<size_t>(position);
        const float here = whole[at % whole.size()];
        const float after = whole[(at + 1) % whole.size()];
        return here + (after - here) * static_cast<float>(position - static_cast<double>(at));
    };

    struct Case {
        float start;
        float pitch;
        int rate;
    };
    const float nearTheEnd = waltz.length - 0.6f;
    const Case cases[] = {{0, 1, AudioClip::kSampleRate},
                          {nearTheEnd, 1, AudioClip::kSampleRate},
                          {20.3f, 1.5f, 44100},
                          {nearTheEnd, 0.75f, 48000},
                          {41, 2, 22050}};

    ASSERT_TRUE(Audio::Open(Audio::Output::Loopback));
    auto& source = Stage::Root().AddChild("music").Add<engine::AudioSource>();
    source.clip = &waltz;
    source.loop = true;
    for (const auto& [start, pitch, rate] : cases) {
        SCOPED_TRACE(testing::Message() << start << " s at pitch " << pitch << ", " << rate << " a second");
        source.SetPitch(pitch);
        source.Play(start);
        std::vector<float> heard = Audio::Capture(0.5f, rate);
        // Held, it keeps its place.
        Stage::SendPause(true);
        EXPECT_LT(std::ranges::max(Audio::Capture(0.2f, rate)), kSilence);
        Stage::SendPause(false);
        std::ranges::copy(Audio::Capture(0.7f, rate), std::back_inserter(heard));

        const double step = pitch * AudioClip::kSampleRate / static_cast<double>(rate);
        const double first = start * AudioClip::kSampleRate;
        float furthest = 0;
        for (size_t i = 0; i < heard.size(); ++i)
            furthest = std::max(furthest, std::abs(heard[i] - wholeAt(first + static_cast<double>(i) * step)));
        EXPECT_LT(furthest, 1e-6f) << "more than float rounding, where a 16-bit step is 3e-5";
        EXPECT_GT(std::ranges::max(heard), 0.05f);
    }
    Stage::Shutdown();
    Audio::Close();
}

}  // namespace
}  // namespace velmora

/*
 * Times motion and sound apart from the rest of the game: poses on a path, a crowd of animators, a
 * whole piece of music synthesised at once, and the same music mixed in small pieces. The first
 * two and the last build their objects under the shared stage root and shut the stage down
 * afterwards, so each starts from an empty one.
 */
#include <benchmark/benchmark.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/motion/Animator.h"
#include "platform/motion/BezierPath.h"
#include "platform/motion/Easing.h"
#include "platform/scene/Stage.h"
#include "scenes/sounds/Music.h"

namespace engine {
namespace {

constexpr int kCrowd = 300;

void CrowdOnAPath(benchmark::State& state) {
    const auto& path = Stage::Root().AddChild("path").Add<BezierPath>(
        BezierPath::Smooth({{40, 0, 0}, {0, 0, 30}, {-40, 0, 0}, {0, 0, -30}}, true));
    float walked = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The wrap keeps the distance below one lap, so the float does not lose the small 0.05
        // steps as iterations mount up. The walkers' offsets of up to 299 are added after it and
        // can pass the end, hence Loop.
        walked = std::fmod(walked + 0.05f, path.Length());
        for (int i = 0; i < kCrowd; ++i) benchmark::DoNotOptimize(path.PoseAt(walked + i, EndOfPathInstruction::Loop));
    }
    Stage::Shutdown();
}
BENCHMARK(CrowdOnAPath)->Unit(benchmark::kMicrosecond);

void CrowdOfAnimators(benchmark::State& state) {
    const AnimationClip hop{"hop", 0.4f, true,
                            [](Object& body, float t) { body.SetLocalPosition(kUp * ease::Arc(t)); }};
    // One controller serves all 300 animators, so the clip is not built again for each.
    const auto shared = std::make_shared<const AnimatorController>(AnimatorController{.states = {hop}});
    for (int i = 0; i < kCrowd; ++i) Stage::Root().AddChild("hopper").Add<Animator>(shared);
    for ([[maybe_unused]] auto iteration : state) Stage::RunFrame(1.0f / 60);
    Stage::Shutdown();
}
BENCHMARK(CrowdOfAnimators)->Unit(benchmark::kMicrosecond);

void SynthesiseTheMusic(benchmark::State& state) {
    const AudioClip& music = velmora::sounds::ParkWaltz();
    for ([[maybe_unused]] auto iteration : state) {
        // The buffer is allocated and zeroed inside the timed loop, so its cost is part of the
        // result.
        std::vector<float> samples(static_cast<size_t>(music.length * AudioClip::kSampleRate));
        music.synthesise(samples);
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(SynthesiseTheMusic)->Unit(benchmark::kMillisecond);

// What the speakers' thread does, with the output locked, at each callback of 512 frames at 48 kHz while the music
// plays: the music is made as it goes.
void MixACallbackOfTheMusic(benchmark::State& state) {
    Audio::Open(Audio::Output::Loopback);
    auto& music = Stage::Root().AddChild("music").Add<AudioSource>();
    music.clip = &velmora::sounds::ParkWaltz();
    music.loop = true;
    music.Play();
    // 512 frames at this rate are about 10.7 ms of sound, the time within which a real callback
    // would have to finish.
    constexpr int kRate = 48000;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(Audio::Capture(512.0f / kRate, kRate).data());
    // The source goes before the audio output that it plays through.
    Stage::Shutdown();
    Audio::Close();
}
BENCHMARK(MixACallbackOfTheMusic)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

/*
 * Times one stage frame over 2000 components, of which only the 300 movers override Update, while
 * 500 others wait in coroutines.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"

namespace engine {
namespace {

class Idler : public Component {};

class Sleeper : public Component {
    void Start() override { Run(Doze()); }

    Routine Doze() {
        // At a step of 1/60 s a sleeper is due about once in 60 frames, so most frames find it
        // waiting.
        for (;;) co_await Seconds(1);
    }
};

class Mover : public Component {
    void Update() override {
        GetObject().SetLocalPosition(GetObject().LocalPosition() + kForward * Time::Delta());
        benchmark::DoNotOptimize(GetObject().Position());
    }
};

void BusyFrame(benchmark::State& state) {
    for (int i = 0; i < 1200; ++i) Stage::Root().AddChild("idler").Add<Idler>();
    for (int i = 0; i < 500; ++i) Stage::Root().AddChild("sleeper").Add<Sleeper>();
    for (int i = 0; i < 300; ++i) Stage::Root().AddChild("mover").Add<Mover>();
    for ([[maybe_unused]] auto iteration : state) Stage::RunFrame(1.0f / 60);
    // Empties the stage, which the whole process shares, for the next benchmark.
    Stage::Shutdown();
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

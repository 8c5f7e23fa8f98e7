/*
 * Times stage frames of 1/60 s with 300 or 3000 guests on a closed ring of paths. The data is
 * loaded first, then come the two systems, the ring and the guests, and none of that set-up is
 * timed.
 */
#include <benchmark/benchmark.h>

#include "core/Data.h"
#include "guests/emoji/GuestEmojiSystem.h"
#include "guests/paths/PathLogic.h"
#include "guests/visitors/EntitySystem.h"
#include "platform/host/Random.h"
#include "platform/scene/Stage.h"
#include "scenes/models/Figures.h"
#include "scenes/park/Population.h"
#include "scenes/park/RingRoad.h"

namespace velmora {
namespace {

using engine::Stage;

// A whole frame with nothing in it but guests walking and hopping round the first island.
void WalkingGuests(benchmark::State& state) {
    LoadData();
    Stage::Root().Add<EntitySystem>();
    Stage::Root().Add<GuestEmojiSystem>();
    const park::Paths ring = park::LayChain(Stage::Root(), "ring", park::Ring(park::Islands().front()), 16);
    // Joins the last path to the first, so that following nextPath never leads off the ring,
    // however many iterations run.
    ring.back()->nextPath = ring.front();
    for (int i = 0; i < state.range(0); ++i) {
        auto& guest = engine::Instantiate<Visitor>(park::Guest, Stage::Root());
        guest.SetModel(GuestModel(i % 6));
        guest.SetActive(true, engine::Random::Pick(ring).Get());
        guest.Initialize();
        guest.RandomDistance();
        guest.RandomAnimation();
        guest.SetState(Visitor::VisitorState::move);
    }

    for ([[maybe_unused]] auto iteration : state) Stage::RunFrame(1.0f / 60);
    // The stage goes before the data, so that no guest outlives what LoadData brought in.
    Stage::Shutdown();
    DropData();
}
BENCHMARK(WalkingGuests)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

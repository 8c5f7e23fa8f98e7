/*
 * Runs endless routines through one Tick on the real scheduler; each adds its name to a shared
 * list once a frame, so the list shows which of them still runs.
 */
#include "core/support/Tick.h"

#include <gmock/gmock.h>

#include "platform/scene/Scheduler.h"
#include "platform/scene/Stage.h"

namespace velmora {
namespace {

using testing::Each;
using testing::IsEmpty;

class Ticking : public engine::Component {};

engine::Routine Count(std::vector<std::string>& heard, std::string name) {
    for (;;) {
        heard.push_back(name);
        co_await engine::NextFrame();
    }
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Stage::RunFrame(1.0f / 60);
}

// The slot holds one routine however often it is started, on whichever owner it was last given.
TEST(Tick, RunsOnlyTheRoutineLastStartedAndStopsItOnItsOwner) {
    auto& first = engine::Stage::Root().AddChild("first").Add<Ticking>();
    auto& second = engine::Stage::Root().AddChild("second").Add<Ticking>();
    std::vector<std::string> heard;
    Tick tick;

    tick.Start(nullptr, Count(heard, "nobody"));
    tick.Start(&first, Count(heard, "first"));
    tick.Start(&second, Count(heard, "second"));
    // Drops whatever the three starts wrote at once, so the list holds only what the next frames
    // add.
    heard.clear();
    Frames(3);
    EXPECT_THAT(heard, Each(std::string("second")));
    // Each also holds for an empty list, so the count is what proves that three frames gave three
    // entries.
    EXPECT_EQ(heard.size(), 3);
    EXPECT_EQ(tick.owner.Get(), &second);

    tick.Stop();
    heard.clear();
    Frames(2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(tick.owner.Get(), &second);
    EXPECT_EQ(engine::Scheduler::RunningCount(), 0);
    engine::Stage::Shutdown();
}

}  // namespace
}  // namespace velmora

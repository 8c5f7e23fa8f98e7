// A short slice of what velmora-monkey does for hours.

#include "app/monkey/Monkey.h"

#include <gmock/gmock.h>

#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "platform/audio/Audio.h"
#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

Options StartingFrom(const std::string& fixture, const TempFolder& folder) {
    const auto save = engine::Files::BakedPath().parent_path() / "fixtures/saves" / (fixture + ".json");
    // An empty fixture name leaves the save path empty, which starts a new game. The fixed seed
    // keeps the random choices the same from run to run.
    return {.dataDir = folder.path, .save = fixture.empty() ? "" : save, .seed = 1};
}

class RandomPlay : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::Values("", "tutorial-done", "mid-game", "full-park"));

TEST_P(RandomPlay, BreaksNothingInTenMinutes) {
    const TempFolder folder;
    Monkey monkey(StartingFrom(GetParam(), folder));
    monkey.Play(600);

    for (const Monkey::Finding& finding : monkey.Findings())
        ADD_FAILURE() << finding.fault << '\n' << finding.lastActions;
    // A monkey stuck in one place would find no faults either, so the run counts only if it has
    // seen at least five windows.
    EXPECT_GE(monkey.WindowsSeen().size(), 5u);
}

TEST(Monkey, NoticesAnErrorLineAndASoundThatStaysPaused) {
    const TempFolder folder;
    Monkey monkey(StartingFrom("tutorial-done", folder));
    // Playing for no time first puts the planted faults between two stretches of play, and the
    // second has to notice them.
    monkey.Play(0);
    engine::Log::Error("planted");
    engine::Audio::SetPaused(true);
    monkey.Play(0.1);

    // Exactly these two findings, in this order; a further one would fail the test as well.
    EXPECT_THAT(monkey.Findings(), testing::ElementsAre(Field(&Monkey::Finding::fault, HasSubstr("planted")),
                                                        Field(&Monkey::Finding::fault, HasSubstr("stays paused"))));
}

// Found by the save fuzzer, which had given the monkey a new game: a quit in the tutorial's first minute is no loss.
TEST(Monkey, TakesNoLossFromAGameThatBeginsAfresh) {
    const TempFolder folder;
    Monkey monkey(StartingFrom("", folder));
    monkey.Play(0);
    Save().GiveMeHardCurrency(50);
    engine::Device::Quit();
    monkey.Play(1);

    // The fifty gems are gone after the quit, and yet the monkey must not report them as lost.
    EXPECT_EQ(Saved().hardCurrency.value, 0);
    EXPECT_THAT(monkey.Findings(), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora

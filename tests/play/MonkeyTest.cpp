// A short slice of what velmora-monkey does for hours.

#include "app/monkey/Monkey.h"

#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "platform/scene/Log.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

Options StartingFrom(const std::string& fixture, const TempFolder& folder) {
    const auto save = engine::Files::BakedPath().parent_path() / "fixtures/saves" / (fixture + ".json");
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
    EXPECT_GE(monkey.WindowsSeen().size(), 5u);
}

TEST(Monkey, NoticesAnErrorLineAndASoundThatStaysPaused) {
    const TempFolder folder;
    Monkey monkey(StartingFrom("tutorial-done", folder));
    monkey.Play(0);
    engine::Log::Error("planted");
    engine::Audio::SetPaused(true);
    monkey.Play(0.1);

    EXPECT_THAT(monkey.Findings(), testing::ElementsAre(Field(&Monkey::Finding::fault, HasSubstr("planted")),
                                                        Field(&Monkey::Finding::fault, HasSubstr("stays paused"))));
}

}  // namespace
}  // namespace velmora

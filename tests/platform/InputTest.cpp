/*
 * Checks how posted touches and keys are spread over frames. Events wait until BeginFrame, which
 * gives a finger one phase per frame, so a press and its release are both seen even when they were
 * posted together.
 */
#include "platform/input/Input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputFrames : public testing::Test {
protected:
    // The input is global, so fingers and keys left down would reach the next test.
    ~InputFrames() override { Input::Reset(); }

    static std::vector<TouchPhase> NextFrame() {
        Input::BeginFrame();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(InputFrames, ADoubleClickWithinOneSlowFrameLosesNothing) {
    for (const TouchPhase phase : {Began, Ended, Began, Ended}) Input::PostTouch(0, phase, {5, 5});
    for (const TouchPhase phase : {Began, Ended, Began, Ended}) EXPECT_THAT(NextFrame(), ElementsAre(phase));
    EXPECT_THAT(NextFrame(), testing::IsEmpty());
}

TEST_F(InputFrames, MovesAddUpAndLosingTheFocusLetsGoOfEverything) {
    Input::PostTouch(0, Began, {0, 0});
    Input::PostTouch(1, Began, {50, 50});
    Input::PostKey(Key::LeftArrow, true);
    EXPECT_THAT(NextFrame(), ElementsAre(Began, Began));
    EXPECT_TRUE(Input::WasPressed(Key::LeftArrow));

    Input::PostTouch(1, Moved, {52, 50});
    Input::PostTouch(1, Moved, {55, 49});
    // The finger without news is still listed, as Stationary. The other's two moves become one
    // step, from (50, 50) to (55, 49).
    EXPECT_THAT(NextFrame(), ElementsAre(Stationary, Moved));
    EXPECT_EQ(Input::Touches()[1].delta, glm::vec2(5, -1));
    EXPECT_TRUE(Input::IsHeld(Key::LeftArrow) && !Input::WasPressed(Key::LeftArrow));

    // Touches end as Canceled and not Ended, so that they can be told from a finger that was
    // lifted.
    Input::ReleaseAll();
    EXPECT_THAT(NextFrame(), ElementsAre(Canceled, Canceled));
    EXPECT_TRUE(Input::WasReleased(Key::LeftArrow) && !Input::IsHeld(Key::LeftArrow));
}

}  // namespace
}  // namespace engine

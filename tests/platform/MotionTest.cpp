/*
 * Checks curves, animators and paths by running the stage in tenths of a second and reading where
 * one object ends up. The clips write their own progress into the object's x, so its position
 * tells how far a clip has played. Paths are measured by distance along them, in world
 * coordinates.
 */
#include <gmock/gmock.h>

#include "platform/motion/Animator.h"
#include "platform/motion/BezierPath.h"
#include "platform/motion/Curve.h"
#include "platform/motion/RoadMesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, wanted, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, wanted) < 0.03f;
}

class Motion : public testing::Test {
protected:
    void TearDown() override { Stage::Shutdown(); }

    static void Tenths(int count) {
        for (int i = 0; i < count; ++i) Stage::RunFrame(0.1f);
    }
    // The pose function gets the clip's progress from 0 to 1, not seconds, so x is the share of
    // the clip that has played.
    static AnimationClip Slide(std::string name, float length, bool loop) {
        return {std::move(name), length, loop, [](Object& moved, float t) { moved.SetLocalPosition({t, 0, 0}); }};
    }
    float Posed() const { return object.LocalPosition().x; }

    Object& object = Stage::Root().AddChild("object");
};

TEST_F(Motion, ACurvePassesThroughItsKeysAndStaysBetweenThem) {
    // A steep rise followed by a nearly flat stretch, where a smooth curve could easily swing
    // above 1. The loop also asks before the first key and after the last.
    const Curve hop{{0, 0}, {0.1f, 0.9f}, {0.5f, 1}, {1, 0}};
    EXPECT_FLOAT_EQ(hop(0.1f), 0.9f);
    for (float t = -1; t < 2; t += 0.01f) EXPECT_THAT(hop(t), testing::AllOf(testing::Ge(0), testing::Le(1))) << t;
    EXPECT_FLOAT_EQ(Curve::Linear()(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Curve::EaseIn()(0.5f), 0.25f);
    // Two keys at the same time leave no single value between them, so such a curve is refused.
    EXPECT_THROW(Curve({{1, 0}, {1, 1}}), std::invalid_argument);
}

TEST_F(Motion, ALoopWrapsItsPoseWhileItsTimeKeepsCounting) {
    auto& animator = object.Add<Animator>(Slide("spin", 2, true));
    animator.speed = 2;
    Tenths(13);
    // 1.3 seconds at speed 2 are 2.6 seconds of a clip 2 long, so 1.3 rounds. The pose uses just
    // the part after the whole round.
    EXPECT_NEAR(animator.NormalizedTime(), 1.3f, 1e-4);
    EXPECT_NEAR(Posed(), 0.3f, 1e-4);

    animator.speed = 0;
    // Even at speed 0 the starting point must be shown, so Play has to pose the object without
    // time moving on.
    animator.Play("spin", 0.75f);
    Tenths(5);
    EXPECT_FLOAT_EQ(Posed(), 0.75f);

    animator.speed = 1;
    Time::SetScale(0);
    Tenths(2);
    EXPECT_FLOAT_EQ(Posed(), 0.75f);
    // With the scale at 0, unscaled time still runs: 0.2 seconds of a clip 2 long add 0.1.
    animator.useUnscaledTime = true;
    Tenths(2);
    EXPECT_NEAR(Posed(), 0.85f, 1e-4);
}

TEST_F(Motion, TriggersBooleansAndClipEndsMoveAnAnimatorOn) {
    // A transition without `from` applies in whatever state the animator is. Sleep is entered once
    // though Tired stays set, so such a transition does not enter its own state again.
    auto& animator = object.Add<Animator>(
        AnimatorController{.states = {Slide("Idle", 1, true), Slide("Cheer", 0.25f, false), Slide("Sleep", 1, true)},
                           .transitions = {{.to = "Sleep", .when = {{"Tired"}}},
                                           {.to = "Cheer", .trigger = "Tap", .when = {{"Tired", false}}},
                                           {.from = "Cheer", .to = "Idle", .afterClip = true}}});
    std::vector<std::string> entered;
    animator.onStateEnter.Add([&](const AnimationClip& clip) { entered.push_back(clip.name); });

    Tenths(1);
    animator.SetTrigger("Tap");
    Tenths(3);
    // Cheer lasts 0.25 seconds and three tenths have run. It shows its end before the transition
    // back to Idle takes over.
    EXPECT_FLOAT_EQ(Posed(), 1) << "a clip ends on its last pose";
    Tenths(3);
    animator.SetBool("Tired", true);
    // Tired bars the way to Cheer, so the trigger cannot be used yet. It must be kept, not
    // dropped, because clearing Tired below is expected to lead to Cheer.
    animator.SetTrigger("Tap");
    Tenths(5);
    EXPECT_THAT(entered, ElementsAre("Idle", "Cheer", "Idle", "Sleep"));

    animator.SetBool("Tired", false);
    Tenths(1);
    EXPECT_TRUE(animator.IsInState("Cheer")) << "the trigger waited until it could be used";

    // Disabling the animator holds its state, even for longer than the clip lasts. Deactivating
    // the whole object sets it back to its first state.
    animator.SetEnabled(false);
    Tenths(9);
    EXPECT_TRUE(animator.IsInState("Cheer"));
    animator.SetEnabled(true);
    object.SetActive(false);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(Motion, APathIsWalkedByDistanceInTheWorld) {
    object.SetPosition({100, 0, 0});
    // Two legs, 6 forwards and 4 to the right, with the object's 100 added in the world. Distance
    // 8 is therefore 2 into the second leg, and the point nearest to (103, 5, 9) is 3 into it, at
    // 9.
    auto& path = object.Add<BezierPath>(BezierPath::Straight({{0, 0, 0}, {0, 0, 6}, {4, 0, 6}}));
    EXPECT_FLOAT_EQ(path.Length(), 10);
    EXPECT_THAT(path.PointAt(8), IsNear(Vec3(102, 0, 6)));
    EXPECT_THAT(path.RotationAt(8) * kForward, IsNear(kRight));
    EXPECT_NEAR(path.ClosestDistance({103, 5, 9}), 9, 0.01);

    using enum EndOfPathInstruction;
    // The path is 10 long. Loop takes 13 to 3 and -3 to 7. Reverse goes back from the end, 13 to
    // 7, and repeats after 20, so 23 is 3 again.
    const std::tuple<EndOfPathInstruction, float, float> beyondTheEnds[] = {
        {Stop, 13, 10},   {Stop, -3, 0},    {Loop, 13, 3},   {Loop, -3, 7},
        {Reverse, 13, 7}, {Reverse, 23, 3}, {Reverse, -3, 3}};
    for (const auto& [end, distance, same] : beyondTheEnds)
        EXPECT_THAT(path.PointAt(distance, end), IsNear(path.PointAt(same))) << distance;

    int changes = 0;
    path.onPathChanged.Add([&] { ++changes; });
    // A single point has no length, so Loop has nothing to wrap the distance by and must still
    // give the point.
    path.SetShape(BezierPath::Smooth({{1, 2, 3}}));
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(path.PointAt(5, Loop), IsNear(Vec3(101, 2, 3))) << "a single point is a path too";
}

TEST_F(Motion, ASmoothLoopIsWalkedAtOnePaceFacingForwardAndCanBePaved) {
    auto& path = object.Add<BezierPath>(BezierPath::Smooth({{5, 0, 0}, {0, 0, 5}, {-5, 0, 0}, {0, 0, -5}}, true));
    EXPECT_NEAR(path.Length(), kTau * 5, 0.5);
    for (float distance = 0; distance < path.Length() - 0.1f; distance += 0.07f) {
        const Vec3 step = path.PointAt(distance + 0.1f) - path.PointAt(distance);
        // The step divided by its length along the path must be the unit vector that the path
        // faces halfway. This checks the pace and the direction at once.
        ASSERT_THAT(step / 0.1f, IsNear(path.RotationAt(distance + 0.05f) * kForward)) << distance;
    }

    object.Add<RoadMesh>().Rebuild();
    const Bounds paved = object.Get<MeshRenderer>()->mesh->bounds;
    // The path keeps close to a circle of radius 5, and the road reaches 1 beyond it to each side.
    EXPECT_NEAR(paved.max.x, 6, 0.1);
    EXPECT_NEAR(paved.min.z, -6, 0.1);
}

}  // namespace
}  // namespace engine

/*
 * Plays the tutorial through a simulated player and checks what it saves, reports, shows and does
 * with the camera. Most tests start a new player, follow the guide's arrows to some point with
 * FollowArrowsUntil or to the end with FinishTutorial, and then look at the result. StepLog
 * collects the reported steps from the moment it is made, so where it stands in a test decides
 * which steps are expected. The layout tests repeat the same walk at several screen shapes and
 * compare rectangles in screen pixels.
 */
#include <fmt/format.h>

#include <map>
#include <random>
#include <set>

#include "app/drive/TutorialPlay.h"
#include "core/Data.h"
#include "core/save/PlayerSave.h"
#include "guests/boats/Boat.h"
#include "guests/piers/Piers.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "progression/skins/Skins.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPointer.h"
#include "scenes/park/Layout.h"
#include "support/Player.h"
#include "world/managers/ManagerActor.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Width by height, three upright shapes and two wide ones. Each needs its own player, since the
// size is given when the player is made.
constexpr glm::ivec2 kEveryShape[] = {{540, 960}, {540, 1260}, {720, 1280}, {1280, 720}, {1920, 1080}};

std::string Named(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// As the drive reports texts: in screenshot pixels, y down.
glm::ivec4 AsReported(const engine::Rect& rect) {
    // A Rect has y going up, so its top edge is max.y, measured here from the upper border: on a
    // screen 960 high, a max.y of 900 gives 60. The result holds x, y, width and height.
    const float top = static_cast<float>(engine::Screen::Height()) - rect.max.y;
    return glm::round(glm::vec4(rect.min.x, top, rect.Size()));
}

bool Meet(glm::ivec4 a, glm::ivec4 b) {
    // Both boxes are x, y, width, height. The comparisons are strict, so boxes that merely touch
    // do not meet: one from 0 to 10 and one starting at 10 are apart.
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// Hears only the steps reported after it is made. The handler writes through this, so a log has to
// stay where it was constructed; a copy would receive nothing.
struct StepLog : engine::Referable {
    std::vector<int> steps;

    StepLog() {
        TutorialManager::onTutorialProcess.Add(
            this, [this](int step, const std::string&, const std::string&) { steps.push_back(step); });
    }
};

void FollowArrowsUntil(Player& player, const std::function<bool()>& isThere) {
    for (int tries = 0; !player.StepUntil(isThere, 0.5s); ++tries) {
        // Each try waits up to half a second for the goal before it follows an arrow, so 600 tries
        // allow some 300 seconds of waiting. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        ASSERT_LT(tries, 600) << "stranded";
        FollowArrow(player.Drive());
    }
}

// A player who sees no arrow keeps the boats and the ride going by himself, as the guide says.
void PlayByHandUntil(Player& player, float coins) {
    const auto& pier = player.Find<Piers>("PR00");
    const auto& ride = player.Find<Structures>("ST00");
    for (int tries = 0; !Saved().softCurrency.IsGreaterOrEqual(coins); ++tries) {
        ASSERT_LT(tries, 600) << "stranded";
        if (pier.isReadyToStart) player.Tap("PR00");
        // Only a full ride is sent off, as a half-empty one would not count as a step for the
        // guide.
        if (ride.IsPrepare() && ride.IsFull()) player.Tap("ST00");
        player.Step(0.5s);
    }
}

engine::Vec2 OnScreen(engine::Vec3 point) {
    return engine::Vec2(engine::Camera::Main()->WorldToScreen(point));
}

engine::Vec2 OnScreen(const engine::Object& object) {
    return OnScreen(object.Position());
}

// Where everything drawn under the object lies on the screen, in pixels, y up.
engine::Rect SeenRect(const engine::Object& object) {
    const engine::Camera& camera = *engine::Camera::Main();
    // Starts inside out, so that the first corner sets both min and max. An object with no mesh
    // under it keeps this inverted rectangle.
    engine::Rect seen{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const auto* part : object.GetAllInChildren<engine::MeshRenderer>()) {
        const engine::Mat4 toWorld = part->GetObject().WorldMatrix();
        for (const engine::Vertex& corner : part->mesh->Unpacked().vertices) {
            // The fourth component of 1 lets the matrix move the corner as well as turn and scale
            // it. Every corner is projected, because the outline on the screen depends on the view
            // and cannot be had from a box in the world.
            const engine::Vec2 onScreen(camera.WorldToScreen(engine::Vec3(toWorld * engine::Vec4(corner.position, 1))));
            seen.min = glm::min(seen.min, onScreen);
            seen.max = glm::max(seen.max, onScreen);
        }
    }
    return seen;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

std::string Describe(const engine::Rect& rect) {
    return fmt::format("[{:.0f}, {:.0f} .. {:.0f}, {:.0f}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// Whole on the screen, and clear of the guide's words.
void ExpectInPlainSight(const engine::Rect& seen, std::string_view what, const engine::Rect& speech) {
    const engine::Rect screen{{0, 0}, engine::Vec2(engine::Screen::Size())};
    // The rectangle is upright, so it lies wholly on the screen as soon as its two opposite
    // corners do.
    EXPECT_TRUE(screen.Contains(seen.min) && screen.Contains(seen.max)) << what << " at " << Describe(seen);
    EXPECT_FALSE(Overlap(seen, speech)) << what << " at " << Describe(seen) << " under the words at "
                                        << Describe(speech);
}

// Whether a drag across the middle of the screen moves the park.
bool DragMovesThePark(Player& player) {
    const auto& pier = player.Find<Piers>("PR00").GetObject();
    const engine::Vec2 before = OnScreen(pier);
    // Pulls 120 pixels to the left, starting from the middle of a 540 by 960 screen. The pier has
    // to follow by more than 60, half of that, which leaves room for a drag that is not passed on
    // one to one. The park is not put back, but the result is relative to where the pier was
    // before, so the check can be repeated.
    player.Drag({270, 480}, {150, 480});
    player.Step(0.5s);
    return OnScreen(pier).x < before.x - 60;
}

void ExpectFinished() {
    // Looks at the running state and at the save, since the next start depends on the latter. The
    // saved step counts a few coarse stages up to 4, unlike the reported steps, which go up to 12.
    EXPECT_FALSE(TutorialManager::inTutorial);
    EXPECT_TRUE(Saved().isTutorialSuccess);
    EXPECT_EQ(Saved().tutorialSteps, 4);
    EXPECT_TRUE(Saved().upgrade_Manager_Inventory.IsBought("PR00"));
    EXPECT_TRUE(Saved().inventorySaveStructures.IsStructureBuilt("ST01"));
    EXPECT_TRUE(Saved().coinBoosterInventory.GetData("BC00"));
}

TEST(Tutorial, IsFinishedByItsArrowsAloneAndLeadsOnToTheOfferAndTheStaff) {
    Player player = Player::New({.liveOps = true});
    StepLog log;

    RecordProperty("seconds", static_cast<int>(FinishTutorial(player.Drive())));

    ExpectFinished();
    // The order matters as well as the numbers. 12 comes between 7 and 8 because it stands for the
    // OK on the news, which is pressed before the tower is built.
    EXPECT_THAT(log.steps, ElementsAre(1, 2, 3, 4, 5, 6, 7, 12, 8, 9, 10, 11));
    // Closing one window brings up the next, boosters, then offer, then staff, so these taps only
    // work in this order.
    player.Tap("CoinBoosterPanel/closeButton");
    player.Tap("IAPInfoPanel/btnClose");
    player.Step(1s);
    player.Tap("IAPInfoPanel/btnClose");  // the staff window brings its own offer, once
    player.Tap("StaffPanel/closeButton");
    for (const auto* button : {"btnUpgrade", "btnIAP", "btnSkin", "btnStaff", "btnCoinBooster"}) {
        EXPECT_TRUE(player.CanTap(button)) << button;
    }
}

TEST(Tutorial, KeepsTheStaffBackUntilAPurchasedStarterPackIsCollected) {
    Player player = Player::New();
    FinishTutorial(player.Drive());
    player.Tap("CoinBoosterPanel/closeButton");

    player.Tap("IAPInfoPanel/btnShop");
    player.Tap("ServiceDialog/buyButton");
    // Long enough for a staff window that came too early to show itself, so that the check below
    // means something.
    player.Step(3s);
    EXPECT_FALSE(player.IsOpen("StaffPanel"));

    player.Tap("IAPFlowPanel/btnCollect");
    // The purchase is collected first and then this button is tapped; only after both is the staff
    // window awaited.
    player.Tap("btnThirdPhase");
    EXPECT_TRUE(player.StepUntil([&] { return player.IsOpen("StaffPanel"); }, 10s))
        << testing::PrintToString(player.Drive().Windows());
}

TEST(Tutorial, GoesStraightOnToTheStaffWhenTheStarterPackHasRunOut) {
    Player player = Player::New();
    FinishTutorial(player.Drive());
    // Has to come before the boosters window is closed, because closing it is what leads on to the
    // offer. With the pack expired, no tap on an offer is needed to reach the staff.
    Saved().iapCountdownInventory.Expired("SP0202");
    player.Tap("CoinBoosterPanel/closeButton");

    EXPECT_TRUE(player.StepUntil([&] { return player.IsOpen("StaffPanel"); }, 10s));
}

TEST(Tutorial, StartsTheFirstRideByATapOnlyOnceItIsFull) {
    Player player = Player::New();
    StepLog log;
    const auto& ride = player.Find<Structures>("ST00");
    const auto isWaitingFull = [&] { return ride.IsPrepare() && ride.IsFull(); };

    player.Tap("PR00");
    // A single frame is too short for the boat to set out, so a step logged by now can only come
    // from the tap itself.
    player.StepFrames(1);
    EXPECT_THAT(log.steps, ElementsAre(1)) << "the tap is reported as it is made, not when the boat sets out";

    // A ride sent off half empty is no step: the guide waits for a full one, and shows no arrow at it until then.
    ASSERT_TRUE(player.StepUntil([&] { return ride.IsPrepare() && !ride.playingQueue.empty(); }));
    // The first guests may or may not fill the ride, so both cases are allowed for. If there are
    // seats left, the ride is sent off by hand, and the log must still hold only step 1
    // afterwards.
    if (!ride.IsFull()) {
        EXPECT_FALSE(player.IsVisible("rideArrow"));
        player.Tap("ST00");
        ASSERT_TRUE(player.StepUntil([&] { return ride.IsRunning(); }, 2s));
    }
    ASSERT_TRUE(player.StepUntil(isWaitingFull));
    // Gives a ride that wrongly started by itself the time to do so and to report step 2.
    player.Step(3s);
    EXPECT_THAT(log.steps, ElementsAre(1)) << "a full ride waits for its tap";
    EXPECT_TRUE(player.IsVisible("rideArrow"));

    player.Tap("ST00");
    player.StepFrames(2);
    EXPECT_THAT(log.steps, ElementsAre(1, 2));
}

TEST(Tutorial, MovesOnToTheTowerWhenTheManagerSetsOffDuringTheNews) {
    Player player = Player::New();
    FollowArrowsUntil(player, [] { return Saved().tutorialSteps == 3; });
    // Made once stage 3 is saved, so that the steps up to 7 are left out of the list checked at
    // the end.
    StepLog log;
    // Enough coins to bring up the news with its OK button at once, without earning them by rides.
    Save().GiveMeSoftCurrency(500);
    ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("okButton"); }, 5s));

    // No finger reaches the manager through the news; the skill starts of itself, as when its figure is rebuilt.
    ManagerActor::onFly(player.Find<ManagerActor>("PR00"));
    player.StepFrames(2);
    EXPECT_FALSE(player.IsVisible("okButton"));
    EXPECT_TRUE(player.IsVisible("towerArrow"));

    // The limit is in seconds. From here the arrows must lead to the end within a minute, even
    // though the OK was never pressed.
    FinishTutorial(player.Drive(), 60);
    ExpectFinished();
    EXPECT_THAT(log.steps, ElementsAre(8, 9, 10, 11)) << "no press_ok without the OK";
}

TEST(Tutorial, AnnouncesTheFirstQuestAsItArrives) {
    Player player = Player::New();
    FollowArrowsUntil(player, [] { return Saved().tutorialSteps == 3; });
    ASSERT_TRUE(TutorialManager::inTutorial);
    EXPECT_TRUE(player.StepUntil([&] { return player.IsVisible("btnQuest/smallNotificationQuest"); }, 5s));
}

TEST(Tutorial, KeepsTheFirstBoatInTheMiddleWithoutMovingAlongTheViewAndThenHandsTheCameraBack) {
    Player player = Player::New();
    const auto& pier = player.Find<Piers>("PR00");
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Object& lens = camera.GetObject();
    const auto onScreen = [&](const engine::Object& object) {
        return engine::Vec2(camera.WorldToScreen(object.Position()));
    };
    const engine::Vec2 middle = engine::Vec2(engine::Screen::Size()) / 2.0f;

    player.Tap("PR00");
    ASSERT_TRUE(player.StepUntil([&] { return pier.boat != nullptr; }, 5s));
    // How far the camera stands along its own line of sight. Gliding sideways or up leaves this
    // number alone, while moving nearer or further changes it: looking straight down from a height
    // of 10 it is -10, and stays so wherever the camera glides at that height.
    const float depth = glm::dot(lens.Position(), lens.Forward());
    // Gives the camera time to catch up with the boat; before that the boat need not be near the
    // middle.
    player.Step(3s);
    // Checks frame by frame until the boat has docked or is gone, with 600 frames as a stop in
    // case neither happens.
    for (int frame = 0; pier.boat && !pier.boat->isUsingStructure && frame < 600; ++frame) {
        ASSERT_LT(glm::distance(onScreen(pier.boat->GetObject()), middle), 12) << frame;
        ASSERT_NEAR(glm::dot(lens.Position(), lens.Forward()), depth, 0.01f) << frame;
        player.StepFrames(1);
    }

    // Once the script lets go, a drag moves the park as ever.
    ASSERT_TRUE(player.StepUntil([] { return !TutorialManager::IsCameraLocked(); }, 20s));
    const engine::Vec2 before = onScreen(pier.GetObject());
    // Pulls 150 pixels to the left; the pier must end up more than 60 further left than before.
    player.Drag({270, 480}, {120, 480});
    player.Step(1s);
    EXPECT_LT(onScreen(pier.GetObject()).x, before.x - 60);
}

TEST(Tutorial, IsDoneInUnderFiveMinutesByAPlayerWhoReadsEveryLine) {
    Player player = Player::New();
    // 300 seconds are the five minutes of the test's name, played at the pace of somebody who
    // reads.
    RecordProperty("seconds", static_cast<int>(FinishTutorial(player.Drive(), 300, Pace::Reading)));
    ExpectFinished();
}

TEST(Tutorial, PointsAtThePierAndTheRideWheneverEachWaitsForItsTap) {
    Player player = Player::New();
    StepLog log;
    const auto& pier = player.Find<Piers>("PR00");
    const auto& ride = player.Find<Structures>("ST00");
    // Mismatches are counted rather than asserted on the spot, so a long run ends in one figure
    // instead of a flood of failures. One look can add two, one for the pier and one for the ride.
    int wrongFrames = 0;
    const auto isPointedAtRightly = [&] {
        // Checks both directions: an arrow with nothing to tap is as wrong as a waiting pier
        // without one.
        if (player.IsVisible("pierArrow") != pier.isReadyToStart) ++wrongFrames;
        if (player.IsVisible("rideArrow") != ride.IsPrepare()) ++wrongFrames;
    };
    // From the first start of the ride, once it has filled up, until the guide turns to the manager.
    FollowArrowsUntil(player, [&] { return std::ranges::count(log.steps, 2) > 0; });

    // One who looks away a moment finds both waiting, and an arrow at each.
    ASSERT_TRUE(player.StepUntil(
        [&] {
            // The condition doubles as a probe. It compares the arrows each time it is asked and
            // only then says whether both are waiting.
            isPointedAtRightly();
            return pier.isReadyToStart && ride.IsPrepare();
        },
        30s));
    player.StepFrames(1);
    EXPECT_TRUE(player.IsVisible("pierArrow"));
    EXPECT_TRUE(player.IsVisible("rideArrow"));

    FollowArrowsUntil(player, [&] {
        const bool isAtManager = std::ranges::count(log.steps, 4) > 0;
        // Once step 4 is reported the guide has turned to the manager, and the arrows no longer
        // have to match the pier and the ride, so counting stops there.
        if (!isAtManager) isPointedAtRightly();
        return isAtManager;
    });
    EXPECT_EQ(wrongFrames, 0);
}

TEST(Tutorial, KeepsTheGuideOffTheBoostersWindow) {
    Player player = Player::New();
    FollowArrowsUntil(player, [&] { return player.IsOpen("CoinBoosterPanel"); });
    player.Step(1s);
    for (const auto& text : player.Drive().Texts()) {
        // The guide's own texts are known by their path, so any text under TutorialManager/ means
        // that the guide is still talking while the window is open.
        EXPECT_EQ(text.path.find("TutorialManager/"), std::string::npos)
            << "the guide speaks over the window: " << text.text;
    }
}

TEST(Tutorial, PutsTheCameraBackExactlyAsAStoredViewRecordedIt) {
    Player player = Player::New();
    engine::Camera& camera = *engine::Camera::Main();
    const engine::Object& lens = camera.GetObject();
    player.Tap("PR00");
    player.Step(2s);  // the camera now flies after the first boat
    TutorialManager::CameraInfos view;
    // Stored in the middle of the flight on purpose, where place, turn, zoom and parent are not
    // simply those the game starts with.
    view.Save();
    const engine::Vec3 place = lens.Position();
    const engine::Quat turn = lens.Rotation();
    const float zoom = camera.fieldOfView;

    player.Step(2s);
    // Without this the test could pass for nothing: had the camera stood still, Load would have
    // nothing to put back.
    ASSERT_GT(glm::distance(lens.Position(), place), 1);
    view.Load();
    EXPECT_LT(glm::distance(lens.Position(), place), 0.001f);
    // A quaternion and its negative describe the same turn, hence the absolute value. A product of
    // 1 means equal; 0.99999 allows about half a degree.
    EXPECT_GT(std::abs(glm::dot(lens.Rotation(), turn)), 0.99999f) << "the turn survives its Euler angles";
    EXPECT_FLOAT_EQ(camera.fieldOfView, zoom);
    EXPECT_EQ(lens.Parent(), view.parent.Get());
}

TEST(Tutorial, IsTakenUpAgainAtEachSavedStep) {
    // Pairs of a saved step and the first step reported after taking up the game there. Stage 1
    // covers the reports up to 3, so play goes on with 4; stage 2 goes on with 7, and stage 3 with
    // the OK, which is 12.
    for (const auto& [savedStep, firstReport] : {std::pair{1, 4}, {2, 7}, {3, 12}}) {
        SCOPED_TRACE(savedStep);
        Player player = Player::New();
        FollowArrowsUntil(player, [step = savedStep] { return Saved().tutorialSteps == step; });
        // Takes all coins away, so that the player comes back with none and has to earn what the
        // next step costs.
        Saved().softCurrency.Spend(player.Coins());
        player.Restart(1h);
        // Made after the restart, so that its first entry is the first report of the resumed game
        // and not one from the way there.
        StepLog log;

        // Until the manager is to be hired no arrow shows.
        if (savedStep == 1) PlayByHandUntil(player, TutorialManager::kCoinsForManager);
        FinishTutorial(player.Drive());

        ExpectFinished();
        EXPECT_EQ(log.steps.at(0), firstReport);
    }
}

TEST(Tutorial, LeavesTheCameraToThePlayerUntilTheFirstBoatIsCalled) {
    Player player = Player::New();
    EXPECT_TRUE(DragMovesThePark(player));
    // The second drag starts where the first one left the park. If the guide had pulled the camera
    // back meanwhile, the pier would not end up far enough to the left.
    EXPECT_TRUE(DragMovesThePark(player)) << "and does not fly it back";

    player.RevealAndTap("PR00");
    player.StepFrames(1);
    EXPECT_FALSE(DragMovesThePark(player));
}

TEST(Tutorial, TakesUpTheCameraTheArrowsAndTheManagersAsTheyStoodAtTheSavedStep) {
    struct Resume {
        int savedStep;
        bool isCameraFree;
        bool showsArrows;
        bool isManagerAvailable;  // an unhired manager's tap opens the hire window
    };
    // At stage 1 only the camera is free. At stage 2 nothing is, because the guide is busy with
    // the manager. At stage 3 the camera, the arrows and the managers are all given to the player.
    for (const auto& [savedStep, isCameraFree, showsArrows, isManagerAvailable] :
         {Resume{1, true, false, false}, {2, false, false, false}, {3, true, true, true}}) {
        SCOPED_TRACE(savedStep);
        Player player = Player::New();
        FollowArrowsUntil(player, [step = savedStep] { return Saved().tutorialSteps == step; });
        Saved().softCurrency.Spend(player.Coins());
        player.Restart(1h);

        EXPECT_EQ(DragMovesThePark(player), isCameraFree);
        EXPECT_EQ(TutorialManager::managerAvailable, isManagerAvailable);
        // Where no arrow is expected, this waits out the full 20 seconds, so a late arrow is
        // caught too.
        const bool hasArrow =
            player.StepUntil([&] { return player.IsVisible("pierArrow") || player.IsVisible("rideArrow"); }, 20s);
        EXPECT_EQ(hasArrow, showsArrows);
    }
}

TEST(Tutorial, HoldsATagAboveTheManagerWhileTheCameraFliesToHim) {
    Player player = Player::New();
    const TutorialManager& tutorial = *TutorialManager::current;
    FollowArrowsUntil(player, [] { return TutorialManager::managerAvailable; });
    ASSERT_TRUE(player.Sees("Tired of tapping?"));
    EXPECT_TRUE(player.Sees("Tap me!"));
    const engine::Object& spotlight = player.Find<engine::UiRect>("managerArrowMask").GetObject();
    const engine::Object& tag = player.Find<engine::UiRect>("buyManagerTextRect").GetObject();
    // The distance is in canvas units and is scaled to pixels, with y going up: at a scale of 0.5
    // the tag hangs 175 pixels above the manager.
    const engine::Vec2 above{0, 350 * engine::Canvas::ScreenScale()};

    // The camera is moving during these frames, so the spotlight and the tag only stay within a
    // pixel if they are placed anew as the view changes.
    for (int frame = 0; frame < 30; ++frame) {
        const engine::Vec2 manager = OnScreen(*tutorial.managerArrowLocator);
        EXPECT_LT(glm::distance(engine::Vec2(spotlight.Position()), manager), 1) << frame;
        EXPECT_LT(glm::distance(engine::Vec2(tag.Position()), manager + above), 1) << frame;
        player.StepFrames(1);
    }
}

TEST(Tutorial, LeavesTheDockedBoatInSightWhileThePlayerSavesUp) {
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, {540, 1260}, {1280, 720}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        Player player = Player::New({.size = size});
        const auto& pier = player.Find<Piers>("PR00");
        FollowArrowsUntil(player, [] { return Saved().tutorialSteps == 3; });
        ASSERT_TRUE(player.Sees("Let's save up"));
        // isUsingStructure marks a boat that has docked. A boat still on its way would prove
        // nothing about the place where it will lie.
        ASSERT_TRUE(player.StepUntil([&] { return pier.boat && pier.boat->isUsingStructure; }));
        player.Step(1s);

        // The enum value serves as an index, so texts has to keep the order of Line; at() throws
        // if the list is too short.
        const auto& speech = *engine::UiRect::Of(
            *TutorialManager::current->texts.at(static_cast<size_t>(TutorialManager::Line::EarnForTower)));
        const engine::Rect box = speech.ScreenRect();
        const engine::Vec2 boat = OnScreen(pier.boat->GetObject());
        // Only the boat's own position is tested against the box, not its whole outline. It counts
        // as covered when it is inside on both axes at once.
        EXPECT_FALSE(glm::all(glm::greaterThanEqual(boat, box.min)) && glm::all(glm::lessThanEqual(boat, box.max)));
    }
}

TEST(Tutorial, FramesThePierAndTheFirstRideWithTheirManagersUntilTheFirstCoinsAtEveryShape) {
    for (const glm::ivec2 size : kEveryShape) {
        SCOPED_TRACE(Named(size));
        Player player = Player::New({.size = size});
        const engine::Object& ride = player.Find<Structures>("ST00").GetObject();
        // These are points in the world, taken once. The camera moves from line to line, so their
        // places on the screen are worked out afresh each time below.
        std::vector<std::pair<std::string, engine::Vec3>> sights{
            {"the pier", player.Find<Piers>("PR00").tapBoostCollider->WorldCenter()},
            {"the pier's manager", player.Find<ManagerActor>("PR00").hitbox->Position()},
            {"the ride's manager", player.Find<ManagerActor>("ST00").hitbox->Position()},
        };
        // Four points on the rim, along both ground axes, stand in for the whole circle of the
        // ride.
        for (const engine::Vec3 side : {engine::Vec3{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}})
            sights.emplace_back("the ride's edge", ride.Position() + side * park::kRideRadius);

        // The first view, before the camera has moved; then where the guide has taken it.
        for (const std::string_view line : {"call a boat", "Tap the ride", "Tap the pier again"}) {
            SCOPED_TRACE(line);
            FollowArrowsUntil(player, [&] { return player.Sees(line); });
            // Between the wallets and the guide's words, side to side.
            const float top = player.Find<engine::UiRect>("UI_MainMenu/widgetTop").ScreenRect().min.y;
            const float bottom = player.Find<engine::UiRect>("TutorialManager/guide").ScreenRect().max.y;
            // With y going up, the free strip runs from the upper edge of the guide's box to the
            // lower edge of the wallets, over the full width.
            const engine::Rect view{{0, bottom}, {static_cast<float>(size.x), top}};
            for (const auto& [what, point] : sights) {
                const engine::Vec2 seen = OnScreen(point);
                EXPECT_TRUE(view.Contains(seen)) << what << " at " << seen.x << ", " << seen.y;
            }
        }
    }
}

TEST(Tutorial, ShowsThePierAndTheFirstRideWithTheirManagersWholeInEveryViewBeforeTheTowerAtEveryShape) {
    for (const glm::ivec2 size : kEveryShape) {
        SCOPED_TRACE(Named(size));
        Player player = Player::New({.size = size});
        const auto& pier = player.Find<Piers>("PR00");
        const auto& ride = player.Find<Structures>("ST00");
        // Holds objects rather than points, so that the whole drawn shape can be measured again in
        // each view.
        const std::pair<std::string_view, const engine::Object*> sights[] = {
            {"the pier", pier.skins->modelParentTo.Get()},
            {"the pier's manager", &player.Find<ManagerActor>("PR00").GetObject()},
            {"the ride", ride.skins->modelParentTo.Get()},
            {"the ride's manager", &player.Find<ManagerActor>("ST00").GetObject()},
        };
        // The views that the guide leaves the camera in, each once it has come to rest there.
        for (const std::string_view line : {"call a boat", "Tap the ride", "Tap the pier again", "Let's save up"}) {
            SCOPED_TRACE(line);
            FollowArrowsUntil(player, [&] { return player.Sees(line); });
            // While the script holds the camera it may still be flying, and the sizes and places
            // measured would be those of a passing view.
            ASSERT_TRUE(player.StepUntil([] { return !TutorialManager::IsCameraLocked(); }, 20s));
            const engine::Rect speech = player.Find<engine::UiRect>("TutorialManager/guide").ScreenRect();
            for (const auto& [what, object] : sights) ExpectInPlainSight(SeenRect(*object), what, speech);
        }
    }
}

TEST(Tutorial, LeavesTheDropTowerUncoveredWhileTheGuidePraisesItAtEveryShape) {
    for (const glm::ivec2 size : kEveryShape) {
        SCOPED_TRACE(Named(size));
        Player player = Player::New({.size = size});
        FollowArrowsUntil(player, [&] { return player.Sees("What a beauty"); });
        player.Step(1s);
        // The words at this point are in the guide box of openBoostersPage, not in the one under
        // TutorialManager that the earlier views are checked against.
        const engine::Rect speech = player.Find<engine::UiRect>("openBoostersPage/guide").ScreenRect();
        const auto& tower = player.Find<Structures>("ST01");
        ExpectInPlainSight(SeenRect(*tower.skins->modelParentTo), "the tower", speech);
        ExpectInPlainSight(SeenRect(player.Find<ManagerActor>("ST01").GetObject()), "the tower's manager", speech);
    }
}

TEST(Tutorial, LeavesTheWordsOfItsCardAndOfWindowsAndTheWalletsUncoveredAtEveryShape) {
    // What lies over words for longer than a window takes to pop in, which moves everything for a moment.
    constexpr int kLongerThanAnEntrance = 15;
    for (const glm::ivec2 size : kEveryShape) {
        SCOPED_TRACE(Named(size));
        Player player = Player::New({.size = size});
        // Maps each pair of picture and text to the frame in which they were first seen to meet;
        // covered keeps those that still met 15 frames or more later.
        std::map<std::string, int> firstSeen;
        std::set<std::string> covered;
        int frame = 0;
        const auto look = [&] {
            if (++frame % 5 != 0) return;  // a few times in each hop of an arrow
            const auto texts = player.Drive().Texts();
            const auto expectClear = [&](const engine::Object& picture, std::string_view what, std::string_view where) {
                // Texts are reported with y going down, so the picture's rectangle is converted
                // before the two are compared.
                const glm::ivec4 box = AsReported(engine::UiRect::Of(picture)->ScreenRect());
                for (const auto& text : texts) {
                    if (text.path.find(where) == std::string::npos || !Meet(box, text.rect)) continue;
                    const std::string sight = fmt::format("{} over \"{}\"", what, text.text);
                    // try_emplace leaves an existing entry alone, so the age always runs from the
                    // first meeting, even if the two were apart in between. First seen at frame
                    // 10, a pair passes at 15 and 20 and is recorded at 25.
                    if (frame - firstSeen.try_emplace(sight, frame).first->second >= kLongerThanAnEntrance)
                        covered.insert(sight);
                }
            };
            for (const auto* arrow : TutorialManager::current->GetObject().GetAllInChildren<TutorialPointer>()) {
                // Arrows that are switched off or whose picture is hidden still have a rectangle,
                // but cover nothing.
                if (!arrow->IsActiveAndEnabled() || !arrow->picture->IsActive()) continue;
                expectClear(*arrow->picture, arrow->GetObject().Path(), "/Windows/");
                expectClear(*arrow->picture, arrow->GetObject().Path(), "/towerPage/card/");
            }
            if (player.IsVisible("towerPage/card")) {
                expectClear(player.Find<engine::UiRect>("towerPage/card/guideFigure").GetObject(), "the guide",
                            "/widgetTop/");
            }
        };
        // Each sight for a second before the arrow is followed, as a newcomer looks.
        for (int tries = 0; !Saved().coinBoosterInventory.GetData("BC00"); ++tries) {
            ASSERT_LT(tries, 600) << "stranded";
            (void)player.StepUntil(
                [&] {
                    look();
                    // Never true, so StepUntil runs for its full second and looks again each time
                    // it asks.
                    return false;
                },
                1s);
            FollowArrow(player.Drive());
        }
        EXPECT_THAT(covered, testing::IsEmpty());
    }
}

TEST(Tutorial, DoesNotAskAgainForAFreeBoosterTakenEarly) {
    Player player = Player::New();
    FollowArrowsUntil(player, [] { return Saved().inventorySaveStructures.IsStructureBuilt("ST01"); });
    // Starting again with the tower built leaves the player free to open the boosters by himself,
    // before the guide sends him there.
    player.Restart();
    player.Tap("btnCoinBooster");
    player.Tap("CoinBoosterPanel/BC00/shopButton");
    player.Tap("CoinBoosterPanel/closeButton");

    // The booster is already owned, so a guide that still waited for it to be taken would run into
    // the limit of 120 seconds.
    FinishTutorial(player.Drive(), 120);

    ExpectFinished();
}

TEST(Tutorial, ShowsTheWayBackToAWindowThatWasClosed) {
    Player player = Player::New();
    // In the order in which the guide needs them. The type is std::string because the path of the
    // close button is put together from it.
    for (const std::string window : {"Structure_Manager", "CoinBoosterPanel"}) {
        FollowArrowsUntil(player, [&] { return player.IsOpen(window); });
        player.Back();
        EXPECT_TRUE(player.IsOpen(window)) << "the back key is ignored";
        // Unlike the back key, the close button does work during the tutorial, so an arrow has to
        // lead to the window again.
        player.Tap(window + "/closeButton");
    }

    FinishTutorial(player.Drive(), 30);

    ExpectFinished();
}

TEST(Tutorial, SurvivesStrayTapsDragsAndTheBackKey) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Player player = Player::New({.seed = seed, .liveOps = true});
        // The same seed drives the game and the stray touches, so a failing round can be played
        // again by its number.
        std::mt19937 random(seed);
        const auto anywhere = [&] { return engine::Vec2{random() % 540, random() % 960}; };

        // Ends as soon as the tutorial is over; 400 rounds are the most it may take amid the
        // disturbance.
        for (int round = 0; round < 400 && TutorialManager::inTutorial; ++round) {
            player.Touch(anywhere());
            // The drag comes every fifth round and the back key every seventh, so they fall
            // together only every 35 rounds, beginning with round 0.
            if (round % 5 == 0) player.Drag(anywhere(), anywhere());
            if (round % 7 == 0) player.Back();
            player.Step(0.4s);
            // A window that a stray tap has opened is closed as anybody would close it.
            if (!FollowArrow(player.Drive()) && player.CanTap("closeButton")) player.Tap("closeButton");
            player.Step(0.4s);
        }
        EXPECT_FALSE(TutorialManager::inTutorial) << testing::PrintToString(player.Drive().Windows());
    }
}

TEST(Tutorial, OnceSkippedSaysNoMore) {
    Player player = Player::New();
    StepLog log;

    TutorialManager::current->SkipTutorial();
    // This tap would normally be reported as step 1 and set the guide talking, so the empty log
    // shows that skipping has silenced both.
    player.Tap("PR00");
    player.Step(20s);

    EXPECT_THAT(log.steps, testing::IsEmpty());
    EXPECT_FALSE(player.IsVisible("TutorialManager/guide"));
    EXPECT_TRUE(player.CanTap("btnUpgrade"));
    // The skip must be kept in the save too, or the tutorial would begin again at the next start.
    player.Restart();
    EXPECT_FALSE(TutorialManager::inTutorial);
}

}  // namespace
}  // namespace velmora

/*
 * Plays scenarios in a running park: a Player starts from a stage, time is stepped, and guests,
 * boats, piers and the monorail are judged by their positions, states and counters. Some tests
 * begin without guests or managers, so that the arrivals and fares they count come from the
 * scenario alone. Much is observed through static events such as Structures::onReceiveTicketPrice,
 * which report for the whole park, so a listener that wants one guest or one till has to filter
 * for itself. Tuning() and Saved() are changed after Start and before the step that is to feel the
 * change.
 */
#include <map>
#include <set>

#include "core/Data.h"
#include "guests/boats/Boat.h"
#include "guests/monorail/Monorail.h"
#include "guests/monorail/Monorail_Containers.h"
#include "guests/monorail/Monorail_Mover.h"
#include "guests/monorail/Monorail_Queue.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/pools/Spawner.h"
#include "guests/visitors/Visitor.h"
#include "liveops/events/EventService.h"
#include "liveops/events/Event_Controller.h"
#include "liveops/events/Event_Panel.h"
#include "platform/motion/BezierPath.h"
#include "progression/skins/SkinsPanel.h"
#include "support/ParkStages.h"
#include "world/World.h"
#include "world/booster/Booster.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using BoatState = Boat::BoatState;

// Turns the prewarm off for one start only: after a Restart the park fills again, which
// LeavesTheFirstStartEmpty relies on.
void WithEmptyPaths(PlayerData& save) {
    save.prewarmVisitor = false;
}

// Without managers a pier sends no boat until it is tapped, so a test using this decides itself
// when guests arrive.
void WithNobodyInCharge(PlayerData& save) {
    WithEmptyPaths(save);
    save.upgrade_Manager_Inventory.datas.clear();
}

[[nodiscard]] bool StepUntilBoatIs(Player& player, Piers& pier, BoatState state) {
    // The boat is tested first because a pier has none between trips. The result is false if the
    // state is not seen within 120 s.
    return player.StepUntil([&] { return pier.boat && pier.boat->GetBoatState() == state; }, 120s);
}

// Guests of the pier's own team, as good as at its gate.
void SendHome(Piers& pier, int guests) {
    for (int i = 0; i < guests; ++i) pier.PrewarmSpawn(*pier.reservePath);
    // Takes in every guest under the spawner, not just the ones made above, so call this before
    // the pier has guests elsewhere in the park.
    for (Visitor* guest : pier.spawner->GetObject().GetAllInChildren<Visitor>()) {
        // The path is dropped before the guest is told it has reached the end, so it does not go
        // on walking the segment it was spawned on.
        guest->ClearPathLogic();
        pier.ReachEndPositionPathLogic(*guest);
    }
    // The world's count is raised by hand to match the guests added; the cap and the later head
    // counts are measured against it.
    pier.world->currentVisitor += guests;
}

TEST(Guests, OneWalksFromItsBoatToTheRideAndSailsHomeAgain) {
    Player player = kOpeningDay.Start(1, WithEmptyPaths);
    ASSERT_TRUE(player.StepUntil([] { return Visitor::all.Size() > 0; }));
    Visitor& guest = player.Find<Visitor>();
    Piers& pier = player.Find<Piers>("PR00");
    EXPECT_LT(glm::distance(guest.GetObject().Position(), pier.boat->GetObject().Position()), 2);

    std::vector<std::string> story;
    guest.onQueue.Add([&] { story.push_back("queues"); });
    guest.onAction.Add([&] { story.push_back("rides"); });
    guest.onExitStructure.Add([&] { story.push_back("gets off"); });
    // The event is static and fires for all tills and payers, hence the comparison with this one
    // guest.
    Structures::onReceiveTicketPrice.Add(&guest, [&](const SuperBigFloat&, Structures& till, Visitor& payer) {
        if (&payer == &guest) story.push_back("pays " + till.Uid());
    });

    engine::Vec3 position = guest.GetObject().Position();
    int leaps = 0;
    ASSERT_TRUE(player.StepUntil(
        [&] {
            // Stores the new position and hands back the old one, so each poll measures the
            // movement since the last poll. The final value is still in position for the check at
            // the boat below.
            const engine::Vec3 before = std::exchange(position, guest.GetObject().Position());
            const bool isRiding = guest.GetVisitorState() == Visitor::VisitorState::action;
            // Moves during the ride or while the model is hidden do not count, since nobody sees a
            // guest walk then. A visible jump of more than 0.5 between two polls does.
            leaps += guest.IsModelShown() && !isRiding && glm::distance(before, position) > 0.5f;
            return guest.IsInPool();
        },
        5min));

    EXPECT_THAT(story, ElementsAre("queues", "pays ST00", "rides", "gets off", "pays PR00"));
    EXPECT_LE(leaps, 3) << "only into its seat, out of it, and out of the pier's gate";
    EXPECT_LT(glm::distance(position, pier.boat->GetObject().Position()), 2);
    EXPECT_FALSE(guest.IsModelShown());
}

TEST(Guests, VanishAndStandStillInTheSkinPicker) {
    Player player = kHarbour.Start(150);
    player.Step(5s);
    std::map<Visitor*, engine::Vec3> walkers;
    for (Visitor* guest : player.FindAll<Visitor>()) {
        // Guests on a structure are left out: the checks below need guests that were walking, and
        // so must be visible again as soon as the picker closes.
        if (!guest->isUsingStructure) walkers[guest] = guest->GetObject().Position();
    }
    ASSERT_FALSE(walkers.empty());
    Boat& boat = *player.Find<Piers>("PR00").boat;
    const engine::Vec3 boatPosition = boat.GetObject().Position();

    SkinsPanel::SetSkinsSelecting(true);
    player.Step(3s);
    EXPECT_LT(glm::distance(boat.GetObject().Position(), boatPosition), 0.01f);
    for (const auto& [guest, position] : walkers) {
        EXPECT_FALSE(guest->IsModelShown());
        EXPECT_LT(glm::distance(guest->GetObject().Position(), position), 0.05f);
    }

    SkinsPanel::SetSkinsSelecting(false);
    // No step comes between closing the picker and this check, so the call itself has to bring the
    // models back.
    for (const auto& [guest, position] : walkers) EXPECT_TRUE(guest->IsModelShown());
}

// Two half seconds of walking make one second, so the guest should be one visitorSpeed short of
// the far end. With a length of 10 and a speed of 2 that is 8 along the path; a guest that started
// from the front would be at 2. Opening and closing the picker in between must neither restart the
// segment nor turn the guest round.
TEST(Guests, WalkAReversedSegmentFromItsEndAlsoAfterTheSkinPicker) {
    Player player = kOpeningDay.Start(1, WithNobodyInCharge);
    Piers& pier = player.Find<Piers>("PR00");
    PathLogic& path = *pier.reservePath;
    path.isReverse = true;
    Visitor& guest = pier.spawner->GetVisitor("");
    guest.BeginVisit(path, pier);

    player.Step(0.5s);
    SkinsPanel::SetSkinsSelecting(true);
    SkinsPanel::SetSkinsSelecting(false);
    player.Step(0.5s);

    EXPECT_NEAR(path.Path.ClosestDistance(guest.GetObject().Position()), path.Length() - Tuning().visitorSpeed, 0.1);
}

TEST(Guests, OneThatFailsDoesNotStopTheRest) {
    Player player = kOpeningDay.Start(1, WithNobodyInCharge);
    Piers& pier = player.Find<Piers>("PR00");
    for (int i = 0; i < 2; ++i) pier.PrewarmSpawn(*pier.reservePath);
    const auto guests = player.FindAll<Visitor>();
    const engine::Vec3 before = guests[1]->GetObject().Position();

    // Announced before the steps that raise it, so that the error counts as expected.
    player.ExpectError("Visitor 0");
    // Breaks one guest only; the other has to keep moving in the same frames.
    guests[0]->shadow = nullptr;
    player.StepFrames(3);

    EXPECT_NE(guests[1]->GetObject().Position(), before);
}

TEST(Prewarm, CountsOnlyGuestsWhoCanGetHomeToAnOpenPier) {
    // The shop sells Frost's pier and its balloons apart, before the monorail can take anyone there.
    const std::pair<ParkStage, std::set<std::string>> cases[] = {
        {kShopIsland, {"PR00", "PR02", "PR05"}},
        {kHarbour.Then("BalloonsOutOfReach", {"ST14"}), {"PR00", "PR02"}},
    };
    for (const auto& [stage, piers] : cases) {
        SCOPED_TRACE(stage.name);
        Player player = stage.Start(150);
        std::set<std::string> homes;
        for (Visitor* guest : player.FindAll<Visitor>()) {
            homes.insert(guest->piers->Uid());
            // Position and home must agree both ways: a guest beyond x = 30 belongs to PR05, and a
            // guest of PR05 stands beyond x = 30. In the second case PR05 is not among the homes,
            // so nobody may stand there at all.
            const bool isOnFrost = guest->GetObject().Position().x > 30;
            EXPECT_EQ(isOnFrost, guest->piers->Uid() == "PR05");
        }
        // Compares whole sets, so an open pier without a single guest fails just as a closed one
        // with guests does.
        EXPECT_EQ(homes, piers);
        EXPECT_EQ(player.Find<World>().currentVisitor, std::ssize(player.FindAll<Visitor>()));
    }
}

TEST(Prewarm, AndTheFirstBoatsMakeTheFullParkBusy) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        PlayerOptions options;
        options.seed = seed;
        Player player = Player::From("full-park", options);
        // Checked before any step, so these guests come from the prewarm alone; the boats have 25
        // s to bring the number to 250.
        EXPECT_GE(Visitor::all.Size(), 150) << "seed " << seed;
        EXPECT_TRUE(player.StepUntil([] { return Visitor::all.Size() >= 250; }, 25s)) << "seed " << seed;
    }
}

TEST(Prewarm, LeavesTheFirstStartEmpty) {
    Player player = kHarbour.Start(1, WithEmptyPaths);
    EXPECT_EQ(Visitor::all.Size(), 0);
    player.Restart();
    EXPECT_GT(Visitor::all.Size(), 0);
}

TEST(Boats, WaitForATapUntilThePierHasAManager) {
    Player player = kOpeningDay.Start(1, WithNobodyInCharge);
    Piers& pier = player.Find<Piers>("PR00");
    player.Step(20s);
    EXPECT_TRUE(pier.isReadyToStart);
    EXPECT_FALSE(pier.boat);

    player.Tap("PR00/tapArea");
    // Taken right after the tap, so the measured time is the whole trip up to the start of
    // unloading. A Duration() of 20 at a boatSpeed of 2 should take 10 s.
    const double sent = engine::Time::Now();
    ASSERT_TRUE(StepUntilBoatIs(player, pier, BoatState::sendVisitor));
    EXPECT_NEAR(engine::Time::Now() - sent, pier.structuresData->Duration() / Tuning().boatSpeed, 0.5);

    // Long enough for the boat to unload and leave. One tap pays for one trip: exactly one load
    // has landed, and the pier is ready but waits for the next tap.
    player.Step(30s);
    EXPECT_EQ(Visitor::all.Size(), pier.structuresData->Capacity());
    EXPECT_TRUE(pier.isReadyToStart);
    EXPECT_FALSE(pier.boat);
}

TEST(Boats, DropTheirLoadAtTheCapAndLeaveWithHalfAsManyAgain) {
    Player player = kOpeningDay.Start(1, WithEmptyPaths);
    Piers& pier = player.Find<Piers>("PR00");
    World& world = player.Find<World>();
    // The assignment sets the cap and also passes it on, so the park is exactly full when the boat
    // arrives.
    SendHome(pier, world.maximumVisitor = 30);
    int fares = 0;
    // Counts payments at any till. It can equal the number boarded only because all guests are at
    // the gate and nobody pays for a ride meanwhile.
    Structures::onReceiveTicketPrice.Add(&pier, [&] { ++fares; });

    ASSERT_TRUE(StepUntilBoatIs(player, pier, BoatState::getVisitor));
    // Still 30 when boarding begins, so the arriving load was dropped instead of being landed
    // above the cap.
    EXPECT_EQ(Visitor::all.Size(), 30);
    ASSERT_TRUE(StepUntilBoatIs(player, pier, BoatState::driveOut));

    // Half as many again as the boat brings. With a capacity of 4, 6 guests board, 24 remain and 6
    // fares are paid.
    const int boarded = pier.structuresData->Capacity() * 3 / 2;
    EXPECT_EQ(world.currentVisitor, 30 - boarded);
    EXPECT_EQ(fares, boarded);
}

TEST(Boats, TheBoosterHurriesUnloadingButNotTheTrip) {
    Player player = kOpeningDay.Start(1, WithEmptyPaths);
    Piers& pier = player.Find<Piers>("PR00");
    ASSERT_TRUE(StepUntilBoatIs(player, pier, BoatState::driveToPiers));
    const float speed = pier.boat->BoatSpeed();
    // Fired while the boat is under way, so a booster that touched the trip would show in the
    // speed at once.
    Booster::onBoostPierEvent(2, true, 60);
    EXPECT_EQ(pier.boat->BoatSpeed(), speed);

    ASSERT_TRUE(StepUntilBoatIs(player, pier, BoatState::sendVisitor));
    const double docked = engine::Time::Now();
    ASSERT_TRUE(StepUntilBoatIs(player, pier, BoatState::driveOut));
    const StructuresData& row = *pier.structuresData;
    // The boost of 2 halves the unloading, and one second is added after the halving. 5 guests at
    // 0.4 s each take 2 s, so 1 s boosted and 2 s until the boat leaves.
    EXPECT_NEAR(engine::Time::Now() - docked, row.Capacity() * row.UnloadTime() / 2 + 1, 0.3);
}

TEST(Boats, OneReplacedAtTheDockStopsUnloadingAndSailsAgain) {
    Player player = kOpeningDay.Start(1, WithEmptyPaths);
    Piers& pier = player.Find<Piers>("PR00");
    ASSERT_TRUE(StepUntilBoatIs(player, pier, BoatState::sendVisitor));
    // Read while the first boat is still unloading. If its unloading outlived the replacement, the
    // count would have grown after the 4 s below, before the new boat docks.
    const int landed = player.Find<World>().currentVisitor;

    pier.SpawnBoatAtDistance(1, false);
    player.Step(4s);

    EXPECT_EQ(player.Find<World>().currentVisitor, landed);
    EXPECT_GT(pier.boat->GetObject().Position().x, -25);
    EXPECT_TRUE(StepUntilBoatIs(player, pier, BoatState::sendVisitor));
}

TEST(Boats, ExtraOnesWaitTheirTurnAtTheDock) {
    Player player = kOpeningDay.Start(1, WithEmptyPaths);
    Piers& pier = player.Find<Piers>("PR00");
    for (int i = 0; i < 2; ++i) {
        player.Step(1s);
        pier.SpawnMoreBoat();
    }
    int dockings = 0;
    Boat::OnBoatReachPier.Add(&pier, [&] {
        ++dockings;
        // Runs at the moment of each docking. The boat that has just arrived is the one allowed at
        // the dock, so a second one there makes the count 2.
        EXPECT_EQ(std::ranges::count_if(player.FindAll<Boat>(), &Boat::isUsingStructure), 1);
    });
    EXPECT_TRUE(player.StepUntil([&] { return dockings == 5; }, 5min));
}

TEST(Boats, EveryFewthBringsVipsDuringAnEvent) {
    Player player = kOpeningDay.Start(1, WithEmptyPaths);
    Piers& pier = player.Find<Piers>("PR00");
    // This boat leaves before the listener is added and so is missing from the list. Counting it,
    // each event boat follows two normal ones, in line with the setting of 2.
    ASSERT_TRUE(StepUntilBoatIs(player, pier, BoatState::driveToPiers));
    Tuning().eventPiersAppearEveryXTimes = 2;
    // A fractional capacity is rounded up, so one event boat brings 6 VIPs. The second event boat
    // has only just spawned when the loop ends and has landed nobody, which is why the total is 6
    // and not 12.
    Tuning().eventVisitorCapacity = 5.2f;
    if (!EventService::Instance) EventService::Instance = pier.GetObject().Add<EventService>();
    Event_Controller::onEventInit({{.EventId = 1, .EndTime = std::numeric_limits<std::int64_t>::max()}});

    std::vector<Boat::Type> sent;
    int vips = 0;
    Piers::onBoatSpawn.Add(&pier, [&](engine::Object& boat) { sent.push_back(boat.Get<Boat>()->m_BoatType); });
    Visitor::onSpawned.Add(&pier, [&](engine::Object& guest) { vips += guest.Get<Visitor>()->isVIPVisitor; });
    ASSERT_TRUE(player.StepUntil(
        [&] {
            // Set again at each poll, so the event stays on whatever the game does to the flag
            // between polls.
            Event_Panel::isInEventTime = true;
            return sent.size() == 5;
        },
        10min));

    using enum Boat::Type;
    EXPECT_THAT(sent, ElementsAre(normal, event, normal, normal, event));
    EXPECT_EQ(vips, 6);
}

TEST(AdPier, CarriesTheGuestsBoughtUntilTheWindowEnds) {
    Player player = kHarbour.Start(1, WithNobodyInCharge);
    Piers& pier = player.Find<Piers>("PR03");
    Tuning().adPierMaxVisitor = 10;
    Tuning().adPierVisitorAmount = 4;
    player.Step(5s);
    EXPECT_FALSE(pier.boat);

    Saved().adPierInventory.AddVisitors(8);
    pier.OnFireBoat(pier);
    // The offer is capped by the room left: of at most 10 guests 8 are bought, so 2 remain
    // although the usual amount is 4. After the reset nothing is bought and the full 4 are on
    // offer again.
    EXPECT_EQ(pier.extraAdVisitors, 2);
    ASSERT_TRUE(StepUntilBoatIs(player, pier, BoatState::driveOut));
    EXPECT_EQ(pier.boat->m_BoatType, Boat::Type::ad);
    EXPECT_EQ(player.Find<World>().currentVisitor, 8);

    int resets = 0;
    Piers::onAdPierReset.Add(&pier, [&] { ++resets; });
    // Moves the start of the window back by its whole length, so it ends now without the test
    // having to wait for it.
    Saved().adPierInventory.data.timestamp -= Tuning().adPierBoostDuration;
    player.Step(3s);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(pier.extraAdVisitors, 4);
    EXPECT_EQ(pier.boat->Capacity(), 0);
}

TEST(Monorail, CarriesGuestsBothWays) {
    Player player = kWholePark.Start(150);
    auto& train = player.Find<Monorail_Containers>();
    std::map<Visitor*, int> lastTrip;
    int roundTrips = 0;
    int fares = 0;
    int boardings = 0;
    Structures::onReceiveTicketPrice.Add(
        &train, [&](const SuperBigFloat&, Structures& till, Visitor&) { fares += till.Uid() == "ST15"; });
    Monorail_Queue::onTransfer.Add(&train, [&](Visitor& rider) {
        const bool isInbound = train.monorail_Mover->IsInbound();
        const engine::Vec3 carriage = train.monorail_Mover->objectToMove->Position();
        EXPECT_LT(glm::distance(rider.GetObject().Position(), carriage), 14) << "boarded at the other station";
        // A rider not seen before reads as 0, an inbound trip is stored as 1 and an outbound one
        // as 2. An outbound boarding straight after an inbound one completes a round trip, so the
        // old value must be read before the next line overwrites it.
        roundTrips += !isInbound && lastTrip[&rider] == 1;
        lastTrip[&rider] = isInbound ? 1 : 2;
        ++boardings;
    });

    EXPECT_TRUE(player.StepUntil([&] { return roundTrips >= 10; }, 10min));
    // One fare at ST15 for each boarding, in either direction.
    EXPECT_EQ(fares, boardings);
}

TEST(Monorail, GuestsLeftAtTheDoorBoardWhenTheTrainIsBack) {
    Player player = kMonorailOnly.Start(1, WithNobodyInCharge);
    auto& rail = player.Find<Monorail>();
    auto& station = player.Find<Monorail_Queue>();
    rail.Tap();
    // Two guests with no slot to stop at, as happens when the train fills up while the whole queue is walking.
    Piers& home = player.Find<Piers>("PR00");
    for (int i = 0; i < 2; ++i) home.PrewarmSpawn(*station.pathLogicInboundToWait.front());
    const auto guests = player.FindAll<Visitor>();
    for (Visitor* guest : guests) station.AddVisitorToQueuing(*guest, true);
    guests[1]->queuePathLogic = nullptr;
    ASSERT_TRUE(player.StepUntil([&] { return !guests[0]->isActive && !guests[1]->isActive; }));
    // Both guests must have stopped while the train is away; otherwise they would simply board and
    // the case would not be tested.
    ASSERT_EQ(rail.GetStructuresState(), Structures::StructuresState::action);

    ASSERT_TRUE(player.StepUntil([&] { return rail.IsIdleOrPrepare(); }));
    player.Step(1s);
    // The returning train has to pick up both guests, also the one whose queuePathLogic was
    // cleared.
    EXPECT_FALSE(station.IsHadAnyQueueLeft());

    player.Step(10s);
    EXPECT_TRUE(rail.IsIdleOrPrepare()) << "it has no manager";
    // Boarding alone must not start the train without a manager. This second tap does, and the
    // guest has to become visible again at the far end.
    rail.Tap();
    EXPECT_TRUE(
        player.StepUntil([&] { return guests[1]->IsModelShown() && guests[1]->GetObject().Position().z < 10; }));
}

}  // namespace
}  // namespace velmora

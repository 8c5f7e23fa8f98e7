/*
 * Plays whole rides in a small park: guests arrive by boat, pay, board, ride and leave, while
 * skins, managers, boosters and purchases interfere. A test sets up its levels and coins through
 * PlayerOf, acts by taps or direct calls, lets game time pass and then reads the scene, the wallet
 * and the save. Till listens to the tickets of one ride, RidersOf notes who sits in it, and
 * SecondsOfRun measures what is left of a run. Skin picking is a global switch, so the tests that
 * turn it on turn it off again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Data.h"
#include "guests/piers/Piers.h"
#include "guests/pools/Spawner.h"
#include "guests/visitors/Visitor.h"
#include "platform/motion/Animator.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Button.h"
#include "progression/skins/Skins.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/InvestButton.h"
#include "scenes/models/RideModel.h"
#include "support/Amounts.h"
#include "support/SmallPark.h"
#include "world/World.h"
#include "world/booster/Booster.h"
#include "world/coaster/Cart.h"
#include "world/coaster/CartController.h"
#include "world/coaster/RollerCoaster.h"
#include "world/islands/InActiveIsland.h"
#include "world/islands/Island.h"
#include "world/islands/Island_Skin_Controller.h"
#include "world/labels/LineRendererContainer.h"
#include "world/labels/LineRendererUpdate2Points.h"
#include "world/managers/ManagerActor.h"
#include "world/structures/PurchaseMe.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"
#include "world/structures/UI_Process.h"

namespace velmora {
namespace {

using State = Structures::StructuresState;

// Hears the tickets of one ride for as long as it lives.
struct Till : engine::Referable {
    // The event is static and reports every ride, hence the comparison by address. The ride is
    // held by reference and must outlive the Till.
    explicit Till(Structures& ride) {
        Structures::onReceiveTicketPrice.Add(
            this, [this, &ride](const SuperBigFloat& amount, Structures& at, Visitor& guest) {
                if (&at != &ride) return;
                payers.push_back(&guest);
                takings += AsFloat(amount);
            });
    }

    // One entry for each ticket in the order of payment, so a guest who is charged twice appears
    // twice.
    std::vector<Visitor*> payers;
    float takings = 0;
};

// A copy in seat order. It stays as it was when the ride empties, which lets a test compare the
// riders before and after.
std::vector<Visitor*> RidersOf(const Structures& ride) {
    std::vector<Visitor*> riders;
    for (const auto& rider : ride.playingQueue) riders.push_back(rider.Get());
    return riders;
}

// Measures game time, not real time. If the condition does not come within 300 s the test fails,
// but the time that has passed is still returned.
double SecondsUntil(Player& player, const std::function<bool()>& condition) {
    const double start = engine::Time::Now();
    EXPECT_TRUE(player.StepUntil(condition, 300s));
    return engine::Time::Now() - start;
}

// The ride must already be running. The result is the rest of the run, so seconds stepped since
// the start have to be added to get its full length.
double SecondsOfRun(Player& player, Structures& ride) {
    EXPECT_EQ(ride.GetStructuresState(), State::action);
    return SecondsUntil(player, [&] { return ride.GetStructuresState() != State::action; });
}

// A save made before a ride was added has no entry for it; the ride is there to build all the same.
TEST(Ride, OneAddedSinceTheSaveWasMadeIsThereToBuild) {
    PlayerOptions options;
    options.editSave = [](PlayerData& save) {
        std::erase_if(save.inventorySaveStructures.data, [](const auto& entry) { return entry.uniqueID == "ST13"; });
    };
    Player player = Player::From("mid-game", options);
    const auto* entry = Saved().inventorySaveStructures.GetStructureSaveData("ST13");
    ASSERT_TRUE(entry);
    // The missing entry comes back at level 0 while the levels that were saved stay as they were.
    EXPECT_EQ(entry->lv, 0);
    EXPECT_EQ(Saved().inventorySaveStructures.GetStructureSaveData("ST00")->lv, 48);
}

TEST(Ride, FillsRunsAndReleasesItsRidersForOneTicketEach) {
    Player player = PlayerOf({});
    auto& ride = player.Find<Structures>("ST00");
    Till till(ride);

    player.RevealAndTap("PR00/tapArea");
    ASSERT_TRUE(player.StepUntil([&] { return ride.IsFull(); }));
    // Five more seconds in which a full ride must not start on its own.
    player.Step(5s);
    const auto riders = RidersOf(ride);
    EXPECT_TRUE(ride.IsPrepare()) << "without a manager it waits for a tap";
    EXPECT_EQ(player.TextOf("ST00/countText"), "4/4");
    EXPECT_EQ(till.payers, riders);
    // Four riders at a ticket of 10. The payers match the riders in order too, so nobody boarded
    // without paying.
    EXPECT_EQ(till.takings, 40);

    const engine::Vec3 boardedAt = riders[0]->GetObject().Position();
    player.RevealAndTap("ST00/tapArea");
    player.Step(2s);
    EXPECT_GT(glm::distance(riders[0]->GetObject().Position(), boardedAt), 0.5f);
    // Two seconds of the run were stepped above, so a whole run takes about 6 s.
    EXPECT_NEAR(SecondsOfRun(player, ride), 4, 0.15);
    // Still the same four entries: nobody pays again when the ride starts.
    EXPECT_EQ(till.payers, riders);

    ASSERT_TRUE(player.StepUntil([&] { return !ride.IsRunning(); }));
    for (const Visitor* rider : riders) {
        EXPECT_EQ(rider->GetVisitorState(), Visitor::VisitorState::move);
        EXPECT_EQ(rider->finishStructuresCount, 1);
    }
}

TEST(Ride, ACrowdNeverOverfillsDoubleChargesOrJamsIt) {
    // Twenty-four guests a boat against a queue that is longer than its lane.
    Player player = PlayerOf({.levels = {{"PR00", 130}, {"ST00", 120}}, .managers = {"PR00", "ST00"}});
    auto& ride = player.Find<Structures>("ST00");
    // The test means nothing unless some of the queue has to wait beyond the lane.
    ASSERT_GT(ride.structuresData->QueueCount(), std::ssize(ride.queuePaths));
    Till till(ride);
    int runs = 0;
    // Tied to till, as is the listener inside it.
    ride.onAction.Add(&till, [&] {
        ++runs;
        EXPECT_EQ(std::ssize(ride.playingQueue), ride.structuresData->Capacity());
        // Takes the payers out and leaves the list empty, so each run is compared only with the
        // tickets sold since the run before.
        EXPECT_EQ(std::exchange(till.payers, {}), RidersOf(ride));
    });

    ASSERT_TRUE(player.StepUntil([&] { return runs == 12; }, 300s)) << runs << " runs";
}

TEST(Ride, SeatsAddedWhileItWaitsAreTakenAndTheTutorialHearsItFill) {
    Player player = PlayerOf({.levels = {{"ST00", 9}}, .managers = {"PR00"}});
    auto& ride = player.Find<Structures>("ST00");
    // The queue has to be full as well, so that there are guests at hand for the new seats.
    ASSERT_TRUE(player.StepUntil([&] { return ride.IsFull() && ride.QueueFull(); }, 120s));
    player.Step(10s);

    Till listener(ride);
    bool heardFull = false;
    // Listens before the upgrade, or the moment when the ride fills could pass unheard.
    Structures::onFullCapacityTutorial.Add(&listener, [&] { heardFull = true; });
    TutorialManager::inTutorial = true;
    ride.structuresData->Upgrade();
    // Upgrade changes the level in the data; this call lets the ride itself react to it.
    ride.Upgrading({}, nullptr);

    EXPECT_TRUE(player.StepUntil([&] { return heardFull; }, 3s));
    EXPECT_EQ(player.TextOf("ST00/countText"), "6/6");
}

TEST(Ride, KeepsItsRidersAndItsTimeThroughASkinSwap) {
    // ST03 is the roller coaster, whose riders sit in carts and not in the ride's own model.
    for (const std::string uid : {"ST00", "ST03"}) {
        SCOPED_TRACE(uid);
        Player player = PlayerOf({.levels = {{"ST03", 1}}, .managers = {"PR00"}});
        auto& ride = player.Find<Structures>(uid);
        // Fills the seats at once, with no boat to wait for.
        ride.PrespawnVisitorInto(*player.Find<World>().piers.front());
        const auto riders = RidersOf(ride);
        ASSERT_EQ(riders.size(), 4u);
        const engine::Vec3 boardedAt = riders[0]->GetObject().Position();
        player.RevealAndTap(uid + "/tapArea");
        player.Step(2s);

        // While skins are being picked the run stands still. The 30 s below would otherwise carry
        // it well past its end.
        SkinsPanel::SetSkinsSelecting(true);
        Saved().inventorySaveStructures.SetSkin(uid, uid + "01");
        ride.skins->ChangeSkin(*ride.structuresData->WornSkin());
        player.Step(30s);
        SkinsPanel::SetSkinsSelecting(false);
        ride.OnFocusWhileSkinsSelected(false, true);
        player.StepFrames();

        // The same guests in the same seats, although the model under them was replaced.
        ASSERT_EQ(RidersOf(ride), riders);
        for (Visitor* rider : riders) EXPECT_TRUE(rider->GetObject().IsWithin(*ride.skins->Model()));
        EXPECT_GT(glm::distance(riders[0]->GetObject().Position(), boardedAt), 0.5f);
        // Only the 2 s before the swap count as ridden.
        EXPECT_NEAR(SecondsOfRun(player, ride), ride.structuresData->Duration() - 2, 0.2);
    }
}

TEST(Ride, MovesItsRidersToTheirRunSeatsAndRopesThemForTheRunOnly) {
    Player player = PlayerOf({});
    // Puts a model of its own in place of the asset ST0001: five seats on the ground, run seats 5
    // above them, and a rope from a hook at height 9 to each run seat.
    engine::Assets::Register("ST0001", [] {
        RideModel model("roped");
        auto& ropes = model.Root().Add<LineRendererContainer>();
        // One seat more than the ride has places for, so that an empty seat can show whether its
        // rope stays hidden.
        for (float x = 0; x < 5; ++x) {
            model.AddSeat(model.Root(), {x, 0, 0});
            engine::Object& hook = model.Root().AddChild("hook", {x, 9, 0});
            ropes.lineRenderers.emplace_back(hook.Add<engine::LineRenderer>());
            hook.Add<LineRendererUpdate2Points>().target = model.AddRunSeat(model.Root(), {x, 5, 0});
        }
        return model.Finish();
    });
    auto& ride = player.Find<Structures>("ST00");
    ride.skins->ChangeSkin(*ride.structuresData->GetSkinsDataByUID("ST0001"));
    // Gives the new model time to settle before the guests are seated in it.
    player.StepFrames(2);
    ride.PrespawnVisitorInto(*player.Find<World>().piers.front());
    const engine::Object& rider = ride.playingQueue.at(2)->GetObject();
    const auto& ropes = ride.lineRendererContainer->lineRenderers;
    // Counts the visible ropes each time it is called, as they change during the test.
    const auto ropesShown = [&] { return std::ranges::count_if(ropes, [](auto& rope) { return rope->IsEnabled(); }); };
    EXPECT_EQ(ropesShown(), 0);
    EXPECT_EQ(rider.Position().y, 0);

    player.RevealAndTap("ST00/tapArea");
    player.Step(1s);
    // One rope for each rider; the fifth belongs to the empty seat.
    EXPECT_EQ(ropesShown(), 4);
    EXPECT_EQ(rider.Position().y, 5);
    // The rope has to end where the rider is now, not at the seat on the ground.
    EXPECT_EQ(ropes[2]->points.back(), rider.Position());

    ASSERT_TRUE(player.StepUntil([&] { return !ride.IsRunning(); }));
    EXPECT_EQ(ropesShown(), 0);
}

TEST(Coaster, GetsCartsForTheSeatsOfAnInvestment) {
    Player player = PlayerOf({.levels = {{"ST03", 1}}});
    auto& coaster = player.Find<Structures>("ST03");
    // Rewrites an existing row instead of adding one, and turns it into two more seats for the
    // coaster.
    auto& investment = *Design().data.investmentData.data.front();
    investment.TargetStructure = "ST03";
    investment.Type = StructureInvestmentData::EffectType::RideCapacity;
    investment.EffectAmount = 2;
    Saved().inventorySaveStructures.AddInvestment(investment.Id);
    // The effect is worked out again only after the purchase is in the save, and the event then
    // tells the park about it.
    Design().RefreshInvestmentEffect();
    InvestButton::onInvestUpgrade({}, {}, {});

    coaster.PrespawnVisitorInto(*player.Find<World>().piers.front());

    // Four seats at this level and two from the investment. The guests must be active too, since a
    // rider without a cart would not be seen.
    ASSERT_EQ(coaster.playingQueue.size(), 6u);
    for (const Visitor* rider : RidersOf(coaster)) EXPECT_TRUE(rider->GetObject().IsActive());
}

TEST(Coaster, RidesTheClassicCartsWhenItNamesNoSkin) {
    Player player = PlayerOf({.levels = {{"ST03", 1}}});
    auto& coaster = player.Find<RollerCoaster>("ST03");
    // An empty name has to lead to the classic carts and not to bare ones.
    coaster.cartController->Initialize(coaster, *coaster.skins->Model(), "");
    player.StepFrames(3);

    const std::vector<Cart*> carts = player.FindAll<Cart>();
    ASSERT_FALSE(carts.empty());
    for (const Cart* cart : carts) EXPECT_GT(cart->modelParentHere->ChildCount(), 0) << cart->GetObject().Path();
}

TEST(Coaster, RunsTheClassicCartsWhenItsRowListsNoSkins) {
    Player player = PlayerOf({.levels = {{"ST03", 1}}});
    auto& coaster = player.Find<RollerCoaster>("ST03");
    // Fetched first, because the list that the worn skin comes from is emptied next.
    const auto worn = coaster.structuresData->WornSkin();
    ASSERT_TRUE(worn);
    coaster.structuresData->skinsDatas.clear();

    coaster.skins->ChangeSkin(*worn);
    player.StepFrames(3);

    const std::vector<Cart*> carts = player.FindAll<Cart>();
    ASSERT_FALSE(carts.empty());
    for (const Cart* cart : carts) EXPECT_GT(cart->modelParentHere->ChildCount(), 0) << cart->GetObject().Path();
}

TEST(Ride, PaysTokensForAVipAndGemsForAFriend) {
    Player player = PlayerOf({});
    Tuning().eventVisitorEventReward = 3;
    Tuning().facebookVisitorGemReward = 2;
    auto& ride = player.Find<Structures>("ST00");
    Visitor& guest = ride.spawner->GetVisitor("");

    // The same guest is a VIP first and a friend second. Each reward is paid once: the tokens stay
    // at 3 in the second round, and the gems come only then.
    for (const bool isVIP : {true, false}) {
        guest.isVIPVisitor = isVIP;
        guest.isFacebookVisitor = !isVIP;
        ride.ReceiveTicketPrice(10, guest);
        EXPECT_EQ(AsFloat(Saved().eventCurrency), 3);
        EXPECT_EQ(AsFloat(player.Gems()), isVIP ? 0 : 2);
    }
    // Both kinds of guest pay the ticket of 10 on top of the reward.
    EXPECT_EQ(AsFloat(player.Coins()), 20);
}

TEST(Ride, WearsItsFirstSkinWhenTheSavedOneIsUnknown) {
    Player player = PlayerOf({.edit = [](PlayerData& save) {
        save.inventorySaveStructures.SetSkin("ST00", "ST0099");
        save.currentIslandSkin = "WD9999";
    }});
    // Seats exist only if some model was loaded in place of the unknown one.
    EXPECT_FALSE(player.Find<Structures>("ST00").playingSeats.empty());
    for (const auto& scenery : player.Find<Island_Skin_Controller>().objCurrentIsland) {
        // Of all the sceneries only the first may be on, even though the saved name matches none
        // of them.
        EXPECT_EQ(scenery->IsActive(), scenery->name == "WD0000") << scenery->name;
    }
}

TEST(PriceTag, BuildsItsStructureOnceTheCoinsAreThere) {
    // One coin short of the price of 500.
    Player player = PlayerOf({.coins = 499});
    auto& tower = player.Find<Structures>("ST01");
    player.Reveal("ST01/PurchaseMe");
    EXPECT_EQ(player.TextOf("ST01/priceText"), "500");
    EXPECT_TRUE(tower.purchaseMe->priceNotEnoughObject->IsActive());
    EXPECT_FALSE(player.Find<PurchaseMe>("ST02").GetObject().IsActive()) << "it needs the tower first";
    // Called directly, past the look of the button: the purchase itself must refuse.
    tower.purchaseMe->onPurchaseTap();
    EXPECT_TRUE(tower.IsLock());

    // 499 + 601 = 1100, which leaves 600 after the purchase.
    Save().GiveMeSoftCurrency(601, true);
    player.StepFrames();
    EXPECT_TRUE(tower.purchaseMe->priceEnoughObject->IsActive());
    // Price tags are out of the way while skins are picked and come back afterwards.
    SkinsPanel::SetSkinsSelecting(true);
    EXPECT_FALSE(tower.purchaseMe->GetObject().IsActive());
    SkinsPanel::SetSkinsSelecting(false);
    player.RevealAndTap("ST01/PurchaseMe");

    EXPECT_TRUE(tower.mainObject->IsActive());
    EXPECT_NEAR(AsFloat(player.Coins()), 600, 0.01);
    EXPECT_TRUE(player.Find<PurchaseMe>("ST02").GetObject().IsActive());
    EXPECT_TRUE(player.Find<Structures>("ST16").mainObject->IsActive()) << "the fountain comes with it";

    // Leaving the picker brings tags back, but not that of a ride already built. A late tap on it
    // must not cost a second 500 either.
    SkinsPanel::SetSkinsSelecting(true);
    SkinsPanel::SetSkinsSelecting(false);
    EXPECT_FALSE(tower.purchaseMe->GetObject().IsActive());
    tower.purchaseMe->onPurchaseTap();
    EXPECT_NEAR(AsFloat(player.Coins()), 600, 0.01);
}

TEST(PriceTag, AsksTheWalletThatPays) {
    Player player = PlayerOf({.coins = 1000});
    auto& tag = player.Find<PurchaseMe>("ST01");

    // There are 1000 coins at hand, yet the price is in gems and none are there, so the tag has to
    // show that it is too dear.
    tag.SetPrice(50, PurchaseMe::Payment::gems, {});
    EXPECT_TRUE(tag.priceNotEnoughObject->IsActive());
    Save().GiveMeHardCurrency(50);
    player.StepFrames();
    EXPECT_TRUE(tag.priceEnoughObject->IsActive());

    // Far more than the coins at hand, but a free tag counts as affordable whatever its number.
    tag.SetPrice(5000, PurchaseMe::Payment::free, {});
    Save().GiveMeSoftCurrency(1);
    player.StepFrames();
    EXPECT_TRUE(tag.priceFreeObject->IsActive() && tag.priceEnoughObject->IsActive());
}

TEST(Islands, OpenWithTheirFirstRideWhichBringsTheBridge) {
    Player player = PlayerOf({.levels = {{"ST01", 1}, {"ST02", 1}}, .coins = 1e12f});
    const Island& pinewood = *player.Find<World>().islands.at(1);
    auto& bridge = player.Find<Structures>("ST18");
    const engine::Object& mist = *pinewood.GetObject().FindChild("mist");
    EXPECT_FALSE(pinewood.IsUnlocked());
    EXPECT_TRUE(mist.IsActive());
    // The bridge is checked before and after, so the purchase of the first ride is what opens it.
    EXPECT_TRUE(bridge.IsNotEnterable(0, nullptr));

    player.RevealAndTap("ST03/PurchaseMe");

    EXPECT_TRUE(pinewood.IsUnlocked());
    EXPECT_FALSE(mist.IsActive());
    EXPECT_TRUE(bridge.mainObject->IsActive());
    EXPECT_FALSE(bridge.IsNotEnterable(0, nullptr));
    EXPECT_FALSE(player.Find<InActiveIsland>("ST18").IsInActive());
}

TEST(Islands, BuiltBridgesFollowTheCandySkinThereAndBack) {
    Player player = PlayerOf({.levels = {{"ST03", 1}, {"ST18", 1}}});
    // Both bridges get a candy model, so ST19 stays plain because it is not built and not for lack
    // of a model.
    for (const char* skin : {"ST1801", "ST1901"})
        engine::Assets::Register(skin, [] { return RideModel("candy").Finish(); });
    const auto isCandy = [&](const char* uid) { return player.Find<Structures>(uid).skins->Model()->name == "candy"; };
    const auto putOn = [&](const char* skin) {
        Saved().currentIslandSkin = skin;
        // Saving the name changes nothing on screen by itself; the controller has to be told to
        // read it again.
        Island_Skin_Controller::Instance->RefreshIslandSkin();
        player.StepFrames(2);
    };

    putOn("WD0001");
    EXPECT_TRUE(isCandy("ST18"));
    EXPECT_FALSE(isCandy("ST19")) << "it is not built";

    putOn("WD0000");
    EXPECT_FALSE(isCandy("ST18"));
}

TEST(Islands, FrostOffersItsBalloonsOnceWhenTheMonorailOpensIt) {
    Player player = PlayerOf(
        {.levels = {{"ST03", 1}, {"ST07", 1}, {"ST10", 1}}, .coins = 1e30f, .edit = [](PlayerData& save) {
             // Takes ST14 out of the save, so the park does not own what is about to be offered.
             std::erase_if(save.inventorySaveStructures.data, [](auto& entry) { return entry.uniqueID == "ST14"; });
         }});
    const auto offered = [&] {
        return Saved().unseenInventory.forceShowIAPInfoData.IsSeen(
            Design().GetIAPContentDataLinkStructures("ST14")->UID);
    };
    // Loading the park must not bring up the offer; only the purchase below may.
    player.Step(3s);
    EXPECT_FALSE(offered());

    player.RevealAndTap("ST15/PurchaseMe");
    player.Step(2s);
    player.Tap("Rate_Us_Panel/closeButton");  // it came over the offer
    player.Tap("IAPInfoPanel/btnClose");
    EXPECT_TRUE(offered());

    player.Step(3s);
    // A later purchase, after which the offer must not open a second time.
    player.RevealAndTap("ST11/PurchaseMe");
    player.Step(3s);
    EXPECT_FALSE(player.Find<Structures>("ST11").IsLock());
    EXPECT_FALSE(player.IsOpen("IAPInfoPanel"));
}

TEST(FreeAttraction, GivesAGiftAndThenWaitsForTheNext) {
    Player player = PlayerOf({.levels = {{"ST01", 1}, {"ST16", 1}}});
    auto& fountain = player.Find<Structures>("ST16");
    // Read before the tap, so that the gift can be expressed in units of the idle income.
    const float rate = AsFloat(player.Find<World>().GetIdleEarning(true));

    player.RevealAndTap("ST16/tapArea");
    using testing::FloatNear;
    // The gift is one, two or three times that income, chosen by chance.
    EXPECT_THAT(AsFloat(player.Coins()) / rate,
                testing::AnyOf(FloatNear(1, 0.01), FloatNear(2, 0.01), FloatNear(3, 0.01)));
    EXPECT_FALSE(fountain.giftObject->IsActive());
    const double wait = SecondsUntil(player, [&] { return fountain.giftObject->IsActive(); });
    // The wait is drawn anew within the tuned range; 0.1 s allows for the frame steps.
    EXPECT_GT(wait, Tuning().freeStructureEarningMinSeconds - 0.1);
    EXPECT_LT(wait, Tuning().freeStructureEarningMaxSeconds + 0.1);
}

TEST(Manager, IsHiredOnceAndItsSkillRunsAndCoolsDown) {
    Player player = PlayerOf({.coins = 600});
    auto& ride = player.Find<Structures>("ST00");
    const auto mood = [&] { return ride.manager->State(); };

    player.RevealAndTap("ST00/hitbox");
    player.Step(1s);
    EXPECT_TRUE(player.Sees("200% bonus for 1m"));
    player.Tap("Structure_Manager/btnEnough");
    // Presses the same button again without going through the screen. Hiring must charge once: 600
    // - 250 = 350.
    player.Find<engine::Button>("Structure_Manager/btnEnough").onClick();
    player.Step(1s);
    EXPECT_TRUE(ride.IsManagerHired());
    EXPECT_EQ(AsFloat(player.Coins()), 350);
    EXPECT_FALSE(player.IsOpen("Structure_Manager"));

    // The hitbox that led to hiring now starts the skill.
    player.RevealAndTap("ST00/hitbox");
    // Both later times are measured from here.
    const double started = engine::Time::Now();
    EXPECT_EQ(mood(), ManagerActor::ManagerState::Active);
    player.Step(0.4s);
    EXPECT_TRUE(player.IsVisible("ST00/countdownBubble"));
    player.Tap("ST00/tapArea");
    // Half of the 6 s that a run takes without help.
    EXPECT_NEAR(SecondsOfRun(player, ride), 3, 0.15);

    SecondsUntil(player, [&] { return !ride.structuresData->IsManagerActive(); });
    // The skill lasts a minute, and the tolerance covers the steps around it.
    EXPECT_NEAR(engine::Time::Now() - started, 60, 1.5);
    player.Tap("ST00/hitbox");
    player.Step(0.4s);
    EXPECT_TRUE(player.IsVisible("ST00/cooldownBubble"));
    EXPECT_EQ(mood(), ManagerActor::ManagerState::Sleeping);

    SecondsUntil(player, [&] { return mood() == ManagerActor::ManagerState::Ready; });
    // Ready again after 180 s in all, which is 120 s of rest after the 60 s of work.
    EXPECT_NEAR(engine::Time::Now() - started, 180, 3.5);
}

TEST(Manager, IsWordedForWhatItRuns) {
    // A new player for each, as the manager's window opens over the park.
    for (const auto& [structure, work] : {std::pair("ST00", "ride"), {"PR00", "boat"}}) {
        Player player = PlayerOf({});
        player.RevealAndTap(std::string(structure) + "/hitbox");
        player.Step(1s);
        ASSERT_TRUE(player.IsOpen("Structure_Manager")) << structure;
        EXPECT_THAT(player.TextOf("txtManagerDesc"), testing::HasSubstr(work)) << structure;
    }
}

TEST(Manager, ComesWithTheSocialPier) {
    Player player = PlayerOf({});
    const engine::Object& figure = player.Find<ManagerActor>("PR02").GetObject();
    // The figure is in the scene from the start and only hidden, so the same reference serves for
    // both checks.
    EXPECT_FALSE(figure.IsActive());

    Save().GiveFacebookPier();

    EXPECT_TRUE(figure.IsActive());
}

TEST(ProgressBar, WearsItsSpeedUpFaceWhileTheFireworksSpeedTheRideAndIsToldOfThemOnPiersToo) {
    Player player = Player::From("tutorial-done");
    Save().GiveStaffCard("STF13", 1);
    player.RevealAndTap("Staff/STF13");
    player.Tap("StaffRewardCollectPanel/continueCollectButton");
    auto& ride = player.Find<Structures>("ST00");
    const UI_Process& bar = player.Find<UI_Process>("ST00");
    const UI_Process& pierBar = player.Find<UI_Process>("PR00");
    ASSERT_TRUE(ride.isBoosting);
    // The piers have nothing to speed up here, but their bars must hear of the boost as well.
    EXPECT_TRUE(bar.isBoost && pierBar.isBoost);
    EXPECT_EQ(bar.boostPower, ride.boostMultiplier);
    EXPECT_GT(pierBar.boostPower, 0);

    // Both signs together: the fill in its active look and the animator switched on.
    const auto sped = [&] { return bar.fillImage->box.fill == bar.activeFillImage.fill && bar.anim->GetBool("On"); };
    // Waits for a run that began earlier to finish, so the one measured below lies wholly within
    // the boost.
    ASSERT_TRUE(player.StepUntil([&] { return ride.IsIdleOrPrepare(); }, 60s));
    player.RevealAndTap("ST00/tapArea");
    player.StepFrames(2);
    // The boost alone is not enough for the sped-up look. It comes with the run and goes with it,
    // as the check after the run shows.
    EXPECT_TRUE(sped());
    EXPECT_NEAR(SecondsOfRun(player, ride), ride.structuresData->Duration() / ride.RunSpeed(), 0.1);
    player.StepFrames(2);
    EXPECT_FALSE(sped());
    EXPECT_EQ(bar.fillImage->box.fill, bar.inactiveFillImage.fill);

    ASSERT_TRUE(player.StepUntil([&] { return !ride.isBoosting; }, 600s));
    EXPECT_FALSE(bar.isBoost || pierBar.isBoost);
    EXPECT_EQ(bar.boostPower, 0);
}

TEST(SpeedBooster, AddsUpPausesInThePickerAndSurvivesARestart) {
    Player player = PlayerOf({});
    player.Find<Booster>().Boost(20, false);
    player.Step(10.5s);
    player.Find<Booster>().Boost(20, false);
    // 20 - 10.5 = 9.5 s were left, and 20 more make 29.5, which the label rounds up.
    EXPECT_EQ(player.TextOf("BoostWidget/timerTxt"), "30s");

    SkinsPanel::SetSkinsSelecting(true);
    // As long as a whole boost, yet none of it may be used up while skins are picked.
    player.Step(20s);
    SkinsPanel::SetSkinsSelecting(false);
    EXPECT_EQ(Saved().speedBoosterTimer, 30);

    player.Restart(60s);
    // Looked up only now, because the restart builds the park again.
    auto& ride = player.Find<Structures>("ST00");
    player.RevealAndTap("ST00/tapArea");
    // The boost is still on after the restart and halves the run of 6 s.
    EXPECT_NEAR(SecondsOfRun(player, ride), 3, 0.15);

    // Thirty seconds are enough, since no more than that was left and the run has used some of it.
    ASSERT_TRUE(player.StepUntil([&] { return !ride.isBoosting; }, 30s));
    EXPECT_FALSE(player.IsVisible("BoostWidget"));
}

}  // namespace
}  // namespace velmora

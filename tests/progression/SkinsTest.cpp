/*
 * Tests the skins of rides and islands through the picker: opening it, buying, putting on, gifts
 * and closing. While the picker is up the park stands still, and several tests rely on that to
 * compare guests and riders before and after. Owned reads the saved inventory, OpenSkinsOf walks
 * to one ride's list, and Walkers measures whether guests moved. Cards, selectors and locks are
 * found by object names built from the skin or ride id.
 */
#include "guests/piers/Piers.h"
#include "guests/visitors/Visitor.h"
#include "liveops/mail/Mail_Box_Panel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "progression/skins/Skins.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/skins/SkinsSelect.h"
#include "support/Amounts.h"
#include "support/SmallPark.h"
#include "ui/panels/UI_Panel.h"
#include "world/World.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

SkinsInventory& Owned() {
    return Saved().skinsInventory;
}

// Needs the picker closed at the start, since btnSkin opens it. The ride is revealed first so that
// its selector can be tapped, and the final second lets the list settle.
void OpenSkinsOf(Player& player, const std::string& uid) {
    player.Reveal(uid + "/tapArea");
    player.Tap("btnSkin");
    player.Tap("selector" + uid + "/tapButton");
    player.Step(1s);
}

// The guests who are on their way somewhere, and where each of them is now.
class Walkers {
public:
    // Takes the picture at once, so when a Walkers is made decides what it compares. It keeps
    // plain pointers, so these guests must still exist when CountMoved is called.
    explicit Walkers(const Player& player) {
        for (Visitor* guest : player.FindAll<Visitor>()) {
            // Piers and platforms go on handing guests over, at half speed.
            if (guest->GetVisitorState() != Visitor::VisitorState::move || guest->isPauseMovement) continue;
            places.emplace_back(guest, guest->GetObject().Position());
        }
    }

    long CountMoved() const {
        return std::ranges::count_if(places, [](const auto& place) {
            // The margin of 0.1 keeps tiny shifts from counting as a walk.
            return glm::distance(place.first->GetObject().Position(), place.second) > 0.1f;
        });
    }

private:
    std::vector<std::pair<Visitor*, engine::Vec3>> places;
};

TEST(Skins, OneBoughtInMidRunIsWornAtOnceWithTheRidersStillSeated) {
    Player player = PlayerOf({.edit = [](PlayerData& save) { save.hardCurrency.Clone(1000); }});
    auto& ride = player.Find<Structures>("ST00");
    const float price = Design().GetStructuresSkinData("ST0001")->data.Price;
    // Read before the purchase, as the base for the x1.5 expected later.
    const float ticket = AsFloat(ride.structuresData->TicketPrice());
    ride.PrespawnVisitorInto(*player.Find<World>().piers.front());
    const auto riders = ride.playingQueue;
    // With nobody aboard, the loop over the riders below would pass without checking anything.
    ASSERT_FALSE(riders.empty());
    player.RevealAndTap("ST00/tapArea");
    player.Step(1s);

    OpenSkinsOf(player, "ST00");
    // A Ref turns false once its object is destroyed, which is how the check after the purchase
    // sees that the old model is gone.
    const engine::Ref<engine::Object> oldModel = ride.skins->Model();
    player.Tap("cardST0001/buyButton");
    // Far longer than the ride needs to empty, yet the riders must still be seated afterwards,
    // because the park stands still under the picker.
    player.Step(30s);
    EXPECT_FALSE(oldModel);
    EXPECT_NEAR(AsFloat(player.Gems()), 1000 - price, 0.01);
    EXPECT_EQ(Saved().inventorySaveStructures.GetSkin("ST00"), "ST0001");
    EXPECT_TRUE(player.IsVisible("cardST0001/inUseObj"));
    EXPECT_EQ(player.TextOf("cardST0001/desc"), "Ride ticket  x1.5");

    // Puts the first look back on. The ticket keeps its x1.5, so the bonus comes from owning the
    // skin and not from wearing it.
    player.Tap("cardST0000/useButton");
    player.Step(1s);
    EXPECT_TRUE(player.CanTap("cardST0001/useButton"));
    EXPECT_EQ(AsFloat(ride.structuresData->TicketPrice()), ticket * 1.5f) << "owning it is enough";

    player.Tap("skinsSelectorListPanel/closeButton");
    EXPECT_EQ(ride.GetStructuresState(), Structures::StructuresState::action);
    ASSERT_EQ(ride.playingQueue, riders);
    // The model is asked for anew here, so the riders are checked against the one that stands
    // there now.
    for (const auto& rider : riders) EXPECT_TRUE(rider->GetObject().IsWithin(*ride.skins->Model()));
    // Once the list is closed the ride runs on and lets its riders off, so the swap has not left
    // it stuck.
    EXPECT_TRUE(player.StepUntil([&] { return ride.playingQueue.empty(); }, 10s));
}

// A locked island holds its rides close together under the fog, and each wears a lock: in no shape of screen does one
// badge stand on another.
TEST(Skins, TheBadgesOverTheRidesNeverStandOnEachOther) {
    // Tall and wide screens both, as the same park is laid out differently in each.
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, {540, 1260}, {720, 1280}, {1280, 720}, {1920, 1080}}) {
        const std::string shape = std::to_string(size.x) + "x" + std::to_string(size.y);
        Player player = Player::From("mid-game", {.size = size});
        player.Tap("btnSkin");
        player.Step(1s);

        struct Badge {
            std::string path;
            engine::Vec2 middle;
            float radius;
        };
        std::vector<Badge> badges;
        for (const SkinsSelect* selector : player.FindAll<SkinsSelect>()) {
            // A selector carries a locked and an unlocked look, and just the active one takes up
            // room on the screen.
            for (const engine::Object* look : {selector->lockObj.Get(), selector->unlockObj.Get()}) {
                if (!look->IsActive()) continue;
                const engine::Rect rect = look->Get<engine::UiRect>()->ScreenRect();
                badges.push_back({look->Path(), rect.Center(), rect.Size().x / 2});
            }
        }
        for (const engine::Canvas* marker : player.FindAll<engine::Canvas>()) {
            const engine::Object& padlock = marker->GetObject();
            // The clouds' padlocks are canvases known by their name alone. Their first child is
            // what is measured, as it holds the visible rectangle.
            if (padlock.name != "padlock" || !padlock.IsActive()) continue;
            const engine::Rect rect = padlock.Children().front()->Get<engine::UiRect>()->ScreenRect();
            badges.push_back({padlock.Path(), rect.Center(), rect.Size().x / 2});
        }
        // Guards against passing because hardly any badges were found.
        ASSERT_GT(badges.size(), 10u) << shape;
        for (size_t i = 0; i < badges.size(); ++i) {
            for (size_t j = i + 1; j < badges.size(); ++j) {
                const float apart = glm::distance(badges[i].middle, badges[j].middle);
                // Badges are treated as circles as wide as their rectangles: two that are 80 wide
                // have a radius of 40 each and need 80 between their middles. Touching is allowed.
                EXPECT_GE(apart, badges[i].radius + badges[j].radius)
                    << badges[i].path << " meets " << badges[j].path << " at " << shape;
            }
        }

        player.Tap("SkinsPanel/closeButton");
        player.Step(1s);
        const auto padlocks = player.FindAll<engine::Canvas>();
        EXPECT_TRUE(std::ranges::any_of(padlocks,
                                        [](const engine::Canvas* marker) {
                                            return marker->GetObject().name == "padlock" &&
                                                   marker->GetObject().IsActive();
                                        }))
            << "the clouds' own locks come back with the park at " << shape;
    }
}

TEST(Skins, TheParkStandsStillUnderThePickerAndMovesHoweverItIsClosed) {
    Player player = Player::From("mid-game");
    const auto back = [&] { player.Back(); };
    // A way out is a list of steps and not one call, so that the game can run for a moment between
    // them.
    const std::pair<const char*, std::vector<std::function<void()>>> ways[] = {
        {"the list's cross", {[&] { player.Tap("skinsSelectorListPanel/closeButton"); }}},
        {"the arrow, then done",
         {[&] { player.Tap("backOnSkinsSelectorListButton"); }, [&] { player.Tap("SkinsPanel/closeButton"); }}},
        {"the back key twice", {back, back}},
        {"a rival window", {[&] { player.Find<UI_Panel>("QuestPanel").Show(); }, back}},
    };
    // All the ways are tried on the same player, so each one also depends on the one before having
    // closed the picker fully.
    for (const auto& [name, steps] : ways) {
        SCOPED_TRACE(name);
        player.Step(7s);
        player.Reveal("ST00/tapArea");
        player.Tap("btnSkin");
        player.Step(10s);  // riders who were getting off still do
        // Taken after the wait, so that guests still leaving a ride when the picker opened are not
        // mistaken for walkers.
        const Walkers walkers(player);
        player.Tap("selectorST00/tapButton");
        player.Step(10s);
        EXPECT_EQ(walkers.CountMoved(), 0);

        for (const auto& step : steps) {
            step();
            player.Step(0.5s);
        }
        EXPECT_FALSE(SkinsPanel::IsSkinsSelecting());
        EXPECT_TRUE(UI_Panel::IsNoPanelOpen()) << "or the booster button would stay dead";
        // The same guests who stood still for ten seconds must now be walking, after a second at
        // most for the longer ways.
        EXPECT_GT(walkers.CountMoved(), 5);
        EXPECT_TRUE(player.CanTap("btnUpgrade"));
    }
}

TEST(Skins, UnlockWithTheirRideAndAreSoldOnlyForGemsInHand) {
    // Plenty of coins but too few gems, so ST01 can be built while the skin of ST00 stays out of
    // reach.
    Player player = PlayerOf({.coins = 500});
    EXPECT_TRUE(Owned().IsBoughtSkin("ST0000"));
    EXPECT_FALSE(Owned().IsHadSkin("ST0101"));
    const int unseen = Owned().GetUnseenCount();
    player.RevealAndTap("ST01/PurchaseMe");
    player.Step(3s);
    EXPECT_EQ(Owned().GetUnseenCount(), unseen + 1);

    OpenSkinsOf(player, "ST01");
    // Opening the ride's list is what marks its new skin as seen.
    EXPECT_EQ(Owned().GetUnseenCount(), unseen);
    EXPECT_TRUE(player.IsVisible("cardST0101/eventLock"));
    EXPECT_FALSE(player.IsVisible("cardST0101/buyButton"));
    player.Tap("skinsSelectorListPanel/closeButton");

    OpenSkinsOf(player, "ST00");
    EXPECT_TRUE(player.IsVisible("cardST0001/readyToBuyNotEnoughObj"));
    EXPECT_FALSE(player.IsVisible("cardST0001/buyButton"));
    // The button for too few gems can be tapped, but must not hand over the skin.
    player.Tap("cardST0001/readyToBuyNotEnoughObj");
    EXPECT_FALSE(Owned().IsBoughtSkin("ST0001"));
}

// The islands' second look arrives by mail, as a gift announces itself.
void GiveTheCandyIsles(Player& player) {
    // The skin is put in the inventory before the event, so it is already owned when the pop-up
    // opens.
    Owned().BoughtSkin("WD0001");
    Mail_Box_Panel::onGotSkin("WD0001");
    player.Step(1s);
}

TEST(Skins, AGiftForTheIslandsIsAnnouncedAndCanThenBePutOn) {
    Player player = PlayerOf({});
    // An id that was never added to the inventory is announced to nobody.
    Mail_Box_Panel::onGotSkin("WD9999");
    player.Step(1s);
    EXPECT_FALSE(player.IsOpen("New_Skin_Pop_Up"));

    GiveTheCandyIsles(player);
    EXPECT_TRUE(player.Sees("Candy Isles"));
    EXPECT_TRUE(player.IsVisible("New_Skin_Pop_Up/objIsland"));
    player.Tap("New_Skin_Pop_Up/okButton");

    player.Tap("btnSkin");
    player.Tap("islandSkinsSelector");
    player.Tap("cardWD0001/useButton");
    EXPECT_EQ(Saved().currentIslandSkin, "WD0001");
    EXPECT_TRUE(player.CanTap("cardWD0000/useButton"));
}

// The islands' button stays up under the islands' own list, and goes only while a ride's list is open.
TEST(Skins, TheIslandsButtonGoesOnlyWithARidesList) {
    Player player = Player::From("mid-game");
    player.Reveal("ST00/tapArea");
    player.Tap("btnSkin");
    player.Tap("islandSkinsSelector");
    EXPECT_TRUE(player.IsOpen("skinsSelectorListPanel"));
    EXPECT_TRUE(player.IsVisible("islandSkinsSelector"));
    // Visible and tappable differ here: the button is still drawn, but the list lies over it.
    EXPECT_FALSE(player.CanTap("islandSkinsSelector")) << "under the list";
    player.Tap("backOnSkinsSelectorListButton");
    EXPECT_TRUE(player.CanTap("islandSkinsSelector"));

    player.Tap("selectorST00/tapButton");
    player.Step(1s);
    EXPECT_FALSE(player.IsVisible("islandSkinsSelector"));
    player.Tap("backOnSkinsSelectorListButton");
    EXPECT_TRUE(player.IsVisible("islandSkinsSelector"));
    player.Step(1s);
    player.Tap("islandSkinsSelector");
    // After a ride's list has been open, the islands' button must again lead to the islands' own
    // looks.
    EXPECT_TRUE(player.Sees("Sunny Isles"));
}

TEST(Skins, TheListsCrossStandsBackWhileAGiftIsAnnouncedOverIt) {
    Player player = PlayerOf({});
    OpenSkinsOf(player, "ST00");
    EXPECT_TRUE(player.CanTap("skinsSelectorListPanel/closeButton"));

    GiveTheCandyIsles(player);
    EXPECT_TRUE(player.CanTap("New_Skin_Pop_Up/closeButton"));
    // The cross is hidden outright, not just covered, and comes back once the pop-up has closed.
    EXPECT_FALSE(player.IsVisible("skinsSelectorListPanel/closeButton"));

    player.Tap("New_Skin_Pop_Up/closeButton");
    player.Step(0.5s);
    player.Tap("skinsSelectorListPanel/closeButton");
    EXPECT_FALSE(player.IsOpen("skinsSelectorListPanel"));
}

}  // namespace
}  // namespace velmora

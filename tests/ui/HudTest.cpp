/*
 * Starts games from prepared saves, screen shapes and settings, and checks what the interface
 * shows. Counters are compared with the wallets behind them, while the layout tests compare screen
 * rectangles, so that buttons, price tags, notices and popups do not cover one another. Widgets
 * are found by their path in the object tree, and the game is stepped between an action and its
 * check to give animations time. Several tests also count what they looked at, since a check for
 * overlaps passes just as well on an empty screen.
 */
#include <map>
#include <set>

#include "app/drive/TutorialPlay.h"
#include "core/Data.h"
#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "liveops/events/Event_Controller.h"
#include "platform/ui/Canvas.h"
#include "progression/quests/QuestPanel.h"
#include "scenes/theme/Flash.h"
#include "shop/records/IAPCooldownInventory.h"
#include "support/Player.h"
#include "ui/counters/Currency_Lerp.h"
#include "ui/counters/RewardPopup.h"
#include "ui/panels/UIController.h"
#include "ui/panels/UI_Controller_Hide_All.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

TEST(Counters, FlyingCoinsLeaveTheCounterExactlyOnTheWallet) {
    Player player = Player::From("full-park");
    const std::string before = player.TextOf("currencyLerpHard");

    // The second reward sets off 0.1 seconds after the first, so both are in flight together. The
    // wallet is paid at once, yet the counter must keep its old text until the coins land.
    for (const float gems : {40.0f, 1234.0f}) {
        Save().GiveMeHardCurrency(gems, true);
        Structures::onRewardSendPosition({270, 480, 0}, gems, CurrencyType::hard, false, 0);
        player.Step(0.1s);
    }
    EXPECT_EQ(player.TextOf("currencyLerpHard"), before);
    EXPECT_TRUE(player.IsVisible("FlyEffects/coin/icon"));

    player.Step(2.5s);
    EXPECT_EQ(player.TextOf("currencyLerpHard"), AmountText(player.Gems()));
    // Guards the comparison above: a counter that agrees with the wallet must also have moved from
    // where it started.
    EXPECT_NE(player.TextOf("currencyLerpHard"), before);
    EXPECT_FALSE(player.IsVisible("FlyEffects/coin/icon"));
}

TEST(Counters, ABalanceBeyondAFloatSnapsInsteadOfRolling) {
    Player player = Player::From("full-park");
    auto& counter = player.Find<Currency_Lerp>("currencyLerpHeart");
    // Gives the counter a known balance to start from. Adding 2 to 5 at the same scale of 20 makes
    // 7, and two frames are too few for a roll to have got there.
    counter.ForceEndLerp(SuperBigFloat(5, 20));
    counter.Increase(SuperBigFloat(2, 20));
    player.StepFrames(2);
    EXPECT_EQ(player.TextOf("currencyLerpHeart"), AmountText(SuperBigFloat(7, 20)));
}

TEST(Counters, FollowTheWalletsOfANewGame) {
    Player player = Player::New();
    Save().GiveMeSoftCurrency(77);
    player.Step(1s);
    // Compared with the wallet and not with 77, so that any coins a new game begins with are
    // counted too.
    EXPECT_EQ(player.TextOf("currencyLerpSoft"), AmountText(player.Coins()));
}

TEST(Hud, StaysOnScreenAndApartInEveryShape) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {540, 1260}, {720, 1280}, {1280, 720}, {1920, 1080}}) {
        // The live events and the running booster bring up widgets that would otherwise be
        // missing, so that the layout is tested at its fullest.
        Player player = Player::From("mid-game", {.size = size, .liveOps = true, .editSave = [](PlayerData& save) {
                                                      save.speedBoosterTimer = 200;
                                                  }});
        player.Step(2s);
        for (const char* shown : {"btnQuest", "btnEvent", "BoostWidget", "starterOffer", "noAdsOffer"})
            EXPECT_TRUE(player.IsVisible(shown)) << shown;
        // Kept across the four sides, so that a widget on the left is also compared with those at
        // the top.
        std::vector<engine::Rect> taken;
        for (const char* side : {"widgetTop", "widgetLeft", "widgetRight", "widgetBottom"}) {
            for (const auto& child : player.Find<engine::Canvas>(side).GetObject().Children()) {
                if (!child->IsActive()) continue;
                const engine::Rect rect = child->Get<engine::UiRect>()->ScreenRect();
                SCOPED_TRACE(child->Path() + " at width " + std::to_string(size.x));
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(rect.min, engine::Vec2(0))));
                EXPECT_TRUE(glm::all(glm::lessThanEqual(rect.max, engine::Vec2(size))));
                for (const engine::Rect& other : taken) EXPECT_TRUE(rect.Intersection(other).IsEmpty());
                // Added after the comparison, so that a widget does not meet itself and each pair
                // is checked once.
                taken.push_back(rect);
            }
        }
    }
}

// Turns a corner with a width and height into two corners: {10, 20, 30, 40} becomes (10, 20) to
// (40, 60).
engine::Rect RectOf(const Driver::Widget& widget) {
    const engine::Vec2 topLeft(widget.rect.x, widget.rect.y);
    return {topLeft, topLeft + engine::Vec2(widget.rect.z, widget.rect.w)};
}

// Tags, bars, queue counters and the amounts that float up from the rides, wherever the camera is taken.
TEST(Hud, NothingInTheParkShowsUnderIt) {
    // Fractions of the screen, so that every shape is dragged in proportion: at 540 by 960, {0.3,
    // 0.25} goes from (270, 480) to (432, 720). The first leaves the opening view as it is, and
    // the later drags add up because the player is kept.
    const engine::Vec2 moves[] = {{0, 0}, {0.3f, 0.25f}, {-0.4f, 0}, {0, -0.35f}, {0.45f, 0.1f}, {-0.2f, 0.4f}};
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {540, 1260}, {1280, 720}}) {
        Player player = Player::From("full-park", {.size = size});
        player.Step(2s);
        const engine::Vec2 middle = engine::Vec2(size) * 0.5f;
        int seen = 0;
        for (const engine::Vec2 move : moves) {
            player.Drag(middle, middle + move * engine::Vec2(size), 0.4s);
            player.Step(1.5s);
            std::vector<Driver::Widget> hud = player.Drive().Buttons();
            const std::vector<Driver::Widget> texts = player.Drive().Texts();
            hud.insert(hud.end(), texts.begin(), texts.end());
            // Buttons and texts are gathered from the whole screen, so those outside the main menu
            // are dropped; otherwise a park label would be compared with itself.
            std::erase_if(hud,
                          [](const auto& widget) { return widget.path.find("/UI_MainMenu/") == std::string::npos; });
            for (const Driver::Widget& label : texts) {
                const bool isInThePark = label.path.find("/Park/") != std::string::npos ||
                                         label.path.find("/RewardPopup/") != std::string::npos;
                if (!isInThePark) continue;
                ++seen;
                for (const Driver::Widget& piece : hud) {
                    EXPECT_TRUE(RectOf(label).Intersection(RectOf(piece)).IsEmpty())
                        << label.path << " \"" << label.text << "\" under " << piece.path << " at " << size.x << "x"
                        << size.y;
                }
            }
        }
        // Without enough labels in view the loops above would have compared nothing and passed.
        EXPECT_GT(seen, 20) << size.x;
    }
}

TEST(Hud, APriceTagStepsOutFromUnderItAndStillTakesTheTap) {
    Player player = Player::From("mid-game", {.size = {540, 1260}});
    player.Step(2s);
    // Looks the widget up at each call, because both the park and the tag move between one reading
    // and the next.
    const auto screenRect = [&](std::string_view path) {
        return player.Drive().Find(path).Get<engine::UiRect>()->ScreenRect();
    };
    // The park slides up until the next ride's tag would sit under the quest and event buttons.
    for (int drag = 0; drag < 6; ++drag) {
        player.Drag({270, 630}, {270, 590});
        player.Step(1.5s);
        const engine::Rect tag = screenRect("ST04/PurchaseMe/sign/column");
        // An empty rectangle overlaps nothing, so a tag that had vanished would pass the loop
        // below.
        EXPECT_FALSE(tag.IsEmpty());
        for (const Driver::Widget& piece : player.Drive().Buttons()) {
            if (piece.path.find("/UI_MainMenu/") == std::string::npos) continue;
            EXPECT_TRUE(tag.Intersection(screenRect(piece.path)).IsEmpty()) << piece.path << " after drag " << drag;
        }
    }
    // The panel for too small a balance opens in answer to the tap, which shows that the tag still
    // takes it after stepping aside.
    player.Tap("ST04/PurchaseMe");
    EXPECT_TRUE(player.IsOpen("NotEnoughCostPopUpPanel"));
}

// A new player's park opens with the next ride's tag in the corner between the wallets, the settings and the offers.
// Wherever it steps to, none of its pill dips under a button as it bobs.
TEST(Hud, APriceTagInACornerOfButtonsKeepsClearAsItBobs) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {540, 1260}, {720, 1280}, {1280, 720}, {1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Player player = Player::From("tutorial-done", {.size = size});
        const auto screenRect = [&](std::string_view path) {
            return player.Drive().Find(path).Get<engine::UiRect>()->ScreenRect();
        };
        int looked = 0;
        // Thirty looks, five frames apart, cover 150 frames, so the tag is caught at different
        // heights of its bob.
        for (int look = 0; look < 30; ++look) {
            player.StepFrames(5);
            std::vector<std::string> hud, tags;
            for (const Driver::Widget& button : player.Drive().Buttons()) {
                if (button.path.find("/UI_MainMenu/") != std::string::npos) hud.push_back(button.path);
            }
            for (const Driver::Widget& text : player.Drive().Texts()) {
                // Cuts the text's path back to the column that holds the plate, so that the whole
                // pill is measured and not just its lettering. A plate with two texts lists its
                // tag twice, which merely repeats the check.
                if (const auto plate = text.path.find("/PurchaseMe/sign/column/plate/"); plate != std::string::npos)
                    tags.push_back(text.path.substr(0, plate) + "/PurchaseMe/sign/column");
            }
            for (const std::string& tag : tags) {
                ++looked;
                for (const std::string& piece : hud) {
                    EXPECT_TRUE(screenRect(tag).Intersection(screenRect(piece)).IsEmpty())
                        << tag << " under " << piece << " at look " << look;
                }
            }
        }
        EXPECT_GT(looked, 0);
    }
}

TEST(Hud, APriceTagStepsOutFromUnderANotice) {
    Player player = Player::From("mid-game");
    player.Step(2s);
    const auto screenRect = [&](std::string_view path) {
        return player.Drive().Find(path).Get<engine::UiRect>()->ScreenRect();
    };
    // The park slides up until the next ride's tag passes where a completed quest is announced.
    int underTheNotice = 0;
    for (int drag = 0; drag < 5; ++drag) {
        player.Drag({270, 500}, {270, 470});
        player.Step(1.5s);
        // Measured before the notice appears, as the place the tag would keep if it did not step
        // aside.
        const engine::Rect home = screenRect("ST04/PurchaseMe/sign/column");
        QuestPanel::onQuestComplete("Give 8 guests a go on the Plane Ride");
        player.Step(0.5s);
        const engine::Rect notice = screenRect("QuestCompletePanel/showObj");
        ASSERT_FALSE(notice.IsEmpty());
        // Counts the drags at which the tag's former place really lies under the notice. At least
        // one must, or the tag would have had no reason to move and the check below would prove
        // nothing.
        underTheNotice += home.Intersection(notice).IsEmpty() ? 0 : 1;
        EXPECT_TRUE(screenRect("ST04/PurchaseMe/sign/column").Intersection(notice).IsEmpty()) << "after drag " << drag;
        // Time for the notice to leave and the tag to settle, so that the next home is not
        // measured while it is still stepping aside.
        player.Step(3s);
    }
    EXPECT_GT(underTheNotice, 0);
}

TEST(Hud, AnEventThatHasEndedNoLongerShowsAsRunning) {
    Player player = Player::From("mid-game", {.liveOps = true});
    // The timer has to be on screen first, or its absence afterwards would say nothing about the
    // event ending.
    ASSERT_TRUE(player.StepUntil([&] { return player.IsVisible("txtEventTimeLeft"); }, 5s));
    Event_Controller::onEventInit({});
    player.StepFrames();
    for (const char* gone : {"btnEvent", "txtEventTimeLeft", "currencyLerpEvent", "smallNotificationEvent"})
        EXPECT_FALSE(player.IsVisible(gone)) << gone;
}

// A purchase made in the tutorial would wait under its overlay for the tutorial to end, which it then never could.
TEST(Hud, BringsTheOfferButtonsOnlyOnceTheTutorialIsDone) {
    Player player = Player::New();
    player.Step(2s);
    for (const char* offer : {"starterOffer/btnTap", "noAdsOffer/btnTap"})
        EXPECT_FALSE(player.IsVisible(offer)) << offer;

    FinishTutorial(player.Drive());
    // Closed in the order in which they come up, with IAPInfoPanel needing two closings; the
    // second after each tap leaves time for the next.
    for (const char* close :
         {"CoinBoosterPanel/closeButton", "IAPInfoPanel/btnClose", "IAPInfoPanel/btnClose", "StaffPanel/closeButton"}) {
        player.Tap(close);
        player.Step(1s);
    }
    for (const char* offer : {"starterOffer/btnTap", "noAdsOffer/btnTap"})
        EXPECT_TRUE(player.IsVisible(offer)) << offer;
}

TEST(Hud, KeepsTheStaffButtonHiddenWhileStaffAreSwitchedOff) {
    // Set before the game boots, so that the switch is already in place when the interface is
    // first built.
    Player player = Player::From("full-park", {.beforeBoot = [] { Tuning().isNotUseStaffSystem = true; }});
    player.Away(1s);
    EXPECT_FALSE(player.IsVisible("btnStaff"));
}

TEST(Hud, TheStaffBadgeCallsWhenTheFreeChestIsReady) {
    // Zero and an overrun of three seconds both count as ready, while 600 seconds left does not.
    // The chest goes into the save itself, so the badge must be right as soon as the game has
    // loaded.
    for (const auto& [secondsLeft, isReady] : {std::pair(0.0f, true), {-3.0f, true}, {600.0f, false}}) {
        Player player = Player::From("full-park", {.editSave = [&](PlayerData& save) {
                                         auto chest = std::make_shared<IAPCooldownInventory::Data>();
                                         chest->uid = "SP0602";
                                         chest->timer = secondsLeft;
                                         save.iapCooldownInventory.datas.push_back(chest);
                                     }});
        EXPECT_EQ(player.IsVisible("smallNotificationStaff"), isReady) << secondsLeft;
    }
}

TEST(RewardPopups, TicketsPaidInOneMomentStackUpAndEachShowsForItsOwnTwoSeconds) {
    Player player = Player::From("full-park");
    auto& popups = player.Find<RewardPopup>();
    const engine::Vec3 spot{40, 0, 40};
    const auto showing = [&] {
        std::vector<float> heights;
        for (const Reward* reward : player.FindAll<Reward>()) {
            // Other rides pay out in this park too, so popups are told apart by the exact spot
            // they were asked for. That spot stays the same when stacking lifts the popup itself.
            if (reward->Spot() == spot + engine::kUp * popups.popupHeight)
                heights.push_back(reward->GetObject().Position().y);
        }
        return std::ranges::sort(heights), heights;
    };
    for (int ticket = 0; ticket < 8; ++ticket) popups.ShowRewardPopup("25", spot);
    player.StepFrames(2);

    const std::vector<float> heights = showing();
    EXPECT_EQ(heights.size(), 8);
    // Once sorted, neighbouring heights must differ by a full step; the one percent allows for
    // rounding.
    for (size_t i = 1; i < heights.size(); ++i) EXPECT_GE(heights[i] - heights[i - 1], popups.stackStep * 0.99f);

    // A late one lifts them again but neither ends nor prolongs them.
    player.Step(1s);
    popups.ShowRewardPopup("25", spot);
    player.Step(1.05s);
    // At 2.05 seconds the first eight have had their two seconds, while the late one is 1.05
    // seconds old. Were it to prolong them, more than one would be left; a second later it must be
    // gone as well.
    EXPECT_EQ(showing().size(), 1);
    player.Step(1s);
    EXPECT_THAT(showing(), testing::IsEmpty());
}

// A park seen from every shape of screen, for as long as a rider takes to get round it.
TEST(RewardPopups, NeverCoverEachOtherOrTheCountersOfTheirStructure) {
    // The comparisons are strict, so rectangles that merely share an edge do not meet: one from 0
    // to 10 and another starting at 10 are apart.
    const auto meet = [](glm::ivec4 a, glm::ivec4 b) {
        return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
    };
    // The slash makes the whole last name match, so that "countText" does not accept a name like
    // "discountText".
    const auto endsWith = [](std::string_view path, std::string_view name) {
        return path.ends_with("/" + std::string(name));
    };
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, {540, 1260}, {1280, 720}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        Player player = Player::From("mid-game", {.size = size});
        // A set, so that a pair overlapping for many frames is reported once.
        std::set<std::string> covered;
        int seen = 0;
        for (int frame = 0; frame < 30 * 60; frame += 6) {
            player.StepFrames(6);
            std::vector<Driver::Widget> popups, counters;
            for (Driver::Widget& text : player.Drive().Texts()) {
                if (endsWith(text.path, "popupText"))
                    popups.push_back(std::move(text));
                else if (endsWith(text.path, "countText") || endsWith(text.path, "queueFloorText"))
                    counters.push_back(std::move(text));
            }
            seen += static_cast<int>(popups.size());
            for (size_t i = 0; i < popups.size(); ++i) {
                const auto over = [&](const Driver::Widget& other) {
                    if (meet(popups[i].rect, other.rect))
                        covered.insert("\"" + popups[i].text + "\" over \"" + other.text + '"');
                };
                // Starting one past the popup itself compares each pair once: of three popups, 0
                // with 1 and 2, then 1 with 2.
                std::for_each(popups.begin() + static_cast<std::ptrdiff_t>(i) + 1, popups.end(), over);
                std::ranges::for_each(counters, over);
            }
        }
        EXPECT_GT(seen, 50);
        EXPECT_THAT(covered, testing::IsEmpty());
    }
}

// A busy park: rides seat whole batches, so many tickets are shown over one another at once.
TEST(RewardPopups, NoTicketInABusyParkIsCutShort) {
    Player player = Player::From("full-park");
    std::map<const Reward*, int> shownFrames;
    std::set<const Reward*> shownBefore;
    // These popups were already up when counting began, so their first run would look too short.
    // They are noted here and that run is left out.
    for (const Reward* reward : player.FindAll<Reward>()) shownBefore.insert(reward);
    std::vector<int> lifetimes;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        player.StepFrames(1);
        // The argument brings in inactive popups as well; without them the end of a showing would
        // go unnoticed.
        for (const Reward* reward : player.FindAll<Reward>(true)) {
            if (reward->GetObject().IsActive()) {
                ++shownFrames[reward];
            } else if (const auto ended = shownFrames.extract(reward); ended && !shownBefore.erase(reward)) {
                lifetimes.push_back(ended.mapped());
            }
        }
    }
    // Has to stop the test and not merely fail it, since the minimum of an empty list is
    // undefined.
    ASSERT_GT(lifetimes.size(), 100);
    // One taken again in the frame that it ended in seems to last longer; none may last less.
    EXPECT_GE(std::ranges::min(lifetimes), 2 * 60 - 1);
}

TEST(AnimatedShowing, AShowDuringAHideKeepsTheObjectAndEachEndIsReportedOnce) {
    Player player = Player::From("full-park");
    const auto build = [](Widget root) {
        root.Add<UI_Controller_Hide_All>();
        BumpOnShow(root.Child("first"));
        BumpOnShow(root.Child("second"));
    };
    auto& group = engine::Instantiate<UI_Controller_Hide_All>(Widget::Template("group", build), engine::Stage::Root());
    int allShown = 0;
    int allHidden = 0;
    group.OnAllChildDoneShow.Add([&] { ++allShown; });
    group.OnAllChildDoneHide.Add([&] { ++allHidden; });

    // The hide is interrupted after a tenth of a second. The objects must stay active, and the
    // broken-off hide must not be reported, not even late: the count of one at the end belongs to
    // the full hide.
    group.CallAllChildHide();
    player.Step(0.1s);
    group.CallAllChildShow();
    player.Step(1s);
    EXPECT_TRUE(group.list[0]->GetObject().IsActive());
    EXPECT_EQ(allShown, 1);
    EXPECT_EQ(allHidden, 0);

    group.CallAllChildHide();
    player.Step(1s);
    EXPECT_FALSE(group.list[0]->GetObject().IsActive());
    EXPECT_EQ(allHidden, 1);
}

}  // namespace
}  // namespace velmora

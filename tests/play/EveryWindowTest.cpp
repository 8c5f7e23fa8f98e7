#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <map>
#include <ranges>

#include "core/save/PlayerData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Survey.h"
#include "scenes/theme/Theme.h"
#include "support/Player.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

constexpr float kSmallestFit = 0.6f;
constexpr glm::ivec2 kPhone{540, 960};
constexpr float kSmallestTapTarget = 110;  // units

// The taps that lead to the windows whose texts depend on how they were reached.
const std::vector<std::vector<std::string>> kRoutes{
    {"btnUpgrade", "cardST00/btnUpgradeManager"},
    {"btnUpgrade", "investmentsTab"},
    {"btnQuest"},
    {"btnStaff", "StaffPanel/cardSTF04"},
    {"btnIAP", "IAPPanel/SP0605/btnInfo"},
    {"btnIAP", "IAPPanel/SP0205/btnInfo"},
    {"btnIAP", "IAPPanel/SP0303/buy"},
    {"noAdsOffer/btnTap"},
    {"btnSetting", "btnMailBox"},
    {"PR03/tapArea"},
};

// Covers what is scrolled out of sight too. A missing term fails the test by itself.
void ExpectOpenWindowsLegible() {
    for (const auto& panel : UI_Panel::allActivePanels) {
        for (const auto* label : panel->GetObject().GetAllInChildren<engine::Label>()) {
            if (label->Text().empty()) continue;
            SCOPED_TRACE(label->GetObject().Path() + ": " + label->Text());
            EXPECT_THAT(label->Text(), testing::Not(testing::HasSubstr("{")));
            EXPECT_GE(label->FitScale(), kSmallestFit);
        }
        for (const auto* image : panel->GetObject().GetAllInChildren<engine::Image>(true)) {
            EXPECT_TRUE(!image->sprite || image->sprite.Exists()) << image->sprite.Key();
        }
    }
}

class EveryWindow : public testing::TestWithParam<const char*> {};

TEST_P(EveryWindow, IsLegibleAndHasItsPictures) {
    PlayerOptions options;
    options.deviceLanguage = GetParam();
    options.liveOps = true;
    options.editSave = [](PlayerData& save) { save.isStaffPanelOpened = true; };
    Player player = Player::From("mid-game", options);
    player.Step(2s);

    for (const auto& route : kRoutes) {
        UI_Panel::HideAll();
        for (const std::string& path : route) {
            player.Reveal(path);
            player.Tap(path);
            player.Step(1s);
            ExpectOpenWindowsLegible();
        }
    }

    const auto windows = player.FindAll<UI_Panel>();
    ASSERT_GT(windows.size(), 40u);
    for (UI_Panel* window : windows) {
        UI_Panel::HideAll();
        window->Show();
        player.Step(0.5s);
        ExpectOpenWindowsLegible();
    }
}

// The smallest text of each window, in screen pixels, while it is the only one open.
std::map<std::string, float> SmallestTexts() {
    std::map<std::string, float> smallest;
    for (const auto& panel : UI_Panel::allActivePanels) {
        float& least = smallest.try_emplace(panel->GetObject().name, std::numeric_limits<float>::max()).first->second;
        for (const auto* label : panel->GetObject().GetAllInChildren<engine::Label>()) {
            if (label->Text().empty()) continue;
            const float pixels = engine::ScreenPlacement(label->GetObject()).Scale();
            least = std::min(least, label->fontSize * label->FitScale() * pixels);
        }
    }
    return smallest;
}

// Opens each window of a mid-game park alone, in each screen shape in turn, and hands it to `look`.
void InEveryShapeOpenEachWindow(std::initializer_list<glm::ivec2> sizes, const char* language,
                                const std::function<void(Player&, glm::ivec2, const std::string&)>& look) {
    for (const glm::ivec2 size : sizes) {
        PlayerOptions options{.size = size, .deviceLanguage = language, .liveOps = true};
        options.editSave = [](PlayerData& save) { save.isStaffPanelOpened = true; };
        Player player = Player::From("mid-game", options);
        player.Step(2s);
        const std::string shape = std::to_string(size.x) + "x" + std::to_string(size.y);
        for (UI_Panel* window : player.FindAll<UI_Panel>()) {
            UI_Panel::HideAll();
            window->Show();
            player.Step(0.5s);
            look(player, size, shape);
        }
    }
}

TEST_P(EveryWindow, ShowsWholeAndReadsAsOnThePhoneInEveryShape) {
    std::map<std::string, float> onThePhone;
    const auto sizes = {kPhone, {540, 1260}, {720, 1280}, {1280, 720}, {1920, 1080}};
    InEveryShapeOpenEachWindow(sizes, GetParam(), [&](Player& player, glm::ivec2 size, const std::string& shape) {
        for (const auto& [name, frame] : player.Drive().Frames()) {
            EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.x + frame.z <= size.x && frame.y + frame.w <= size.y)
                << name << " leaves the " << shape << " screen: " << testing::PrintToString(frame);
        }
        const float tapPixels = kSmallestTapTarget * engine::Canvas::ScreenScale();
        // Whole, as the list it sits in can bring it out from under the list's edge.
        for (const Driver::Widget& button : player.Drive().Buttons()) {
            if (button.path.find("/Windows/") == std::string::npos) continue;
            const engine::Vec2 size = player.Drive().Find(button.path).Get<engine::UiRect>()->ScreenRect().Size();
            EXPECT_TRUE(size.x >= tapPixels - 1 && size.y >= tapPixels - 1)
                << button.path << " is a small target at " << shape << ": " << size.x << "x" << size.y;
        }
        for (const auto& [name, pixels] : SmallestTexts()) {
            if (size == kPhone) {
                onThePhone.try_emplace(name, pixels);
            } else if (onThePhone.contains(name)) {
                EXPECT_GE(pixels, onThePhone[name] * 0.99f) << name << " reads smaller at " << shape;
            }
        }
    });
}

bool Overlap(glm::ivec4 a, glm::ivec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// The wallets and the income figure are drawn over the windows of the lowest layer, and beside the ribbon of any
// other.
TEST(EveryDialog, KeepsItsCardAndTitleClearOfTheWallets) {
    const auto sizes = {kPhone, {1280, 720}, {1920, 1080}};
    InEveryShapeOpenEachWindow(sizes, "en", [](Player& player, glm::ivec2, const std::string& shape) {
        std::vector<Driver::Widget> counters;
        std::vector<Driver::Widget> pieces;
        for (const Driver::Widget& text : player.Drive().Texts()) {
            if (text.path.find("/widgetTop/") != std::string::npos) counters.push_back(text);
            if (text.path.find("/Windows/") != std::string::npos && text.path.ends_with("/title")) {
                pieces.push_back(text);
            }
        }
        // A card under a ribbon; reveals and bare windows stand over the whole screen on purpose.
        const std::vector<Driver::Widget> titles = pieces;
        for (const auto& [name, frame] : player.Drive().Frames()) {
            const bool isCard = std::ranges::any_of(titles, [&name](const Driver::Widget& title) {
                return title.path.find("/" + name + "/") != std::string::npos;
            });
            if (isCard) pieces.push_back({name, "", frame});
        }
        for (const Driver::Widget& piece : pieces) {
            for (const Driver::Widget& counter : counters) {
                EXPECT_FALSE(Overlap(piece.rect, counter.rect))
                    << piece.path << " meets " << counter.path << " \"" << counter.text << "\" at " << shape;
            }
        }
    });
}

std::string Described(glm::ivec4 rect) {
    return fmt::format("{}x{} at {},{}", rect.z, rect.w, rect.x, rect.y);
}

// A card's rows stay inside its border, and one whose body scrolls shows it through the inside of the border, so that
// no row is drawn over the border or the lip and the card looks whole.
TEST(EveryCard, HoldsItsRowsInsideItsBorder) {
    const auto sizes = {kPhone, {540, 1260}, {720, 1280}, {1280, 720}, {1920, 1080}};
    const engine::BoxStyle card = theme::WindowBox();
    InEveryShapeOpenEachWindow(sizes, "en", [&](Player& player, glm::ivec2, const std::string& shape) {
        // In screenshot pixels, rounded.
        const float border = card.border * engine::Canvas::ScreenScale() - 1;
        const float lip = card.lip * engine::Canvas::ScreenScale();
        std::vector<Driver::Widget> shown = player.Drive().Buttons();
        std::ranges::copy(player.Drive().Texts(), std::back_inserter(shown));
        const auto frames = player.Drive().Frames();
        for (const auto& window : UI_Panel::allActivePanels) {
            const engine::Object* frameObject = window->panel->FindChild("frame");
            if (!frameObject || !frameObject->FindChild("ribbon")) continue;
            const std::string name = window->GetObject().name;
            const glm::ivec4 frame = frames.at(name);
            for (const Driver::Widget& piece : shown) {
                const bool isRow = std::ranges::any_of(std::array{"/bodyScroll/", "/body/", "/foot/"}, [&](auto part) {
                    return piece.path.find("/" + name + "/root/frame" + part) != std::string::npos;
                });
                if (!isRow || piece.rect.z == 0 || piece.rect.w == 0) continue;
                const glm::ivec4 at = piece.rect;
                EXPECT_TRUE(at.x >= frame.x + border && at.y >= frame.y + border &&
                            at.x + at.z <= frame.x + frame.z - border &&
                            at.y + at.w <= frame.y + frame.w - border - lip)
                    << piece.path << " \"" << piece.text << "\" runs over the border of " << name << " at " << shape
                    << ": " << Described(at) << " in " << Described(frame);
            }
        }
    });
}

// A card whose body or list goes on past the top or the bottom of its view shows that it does at that edge, and only
// there.
TEST(EveryCard, ShowsThatItScrollsAtTheEdgeWhereMoreLies) {
    constexpr float kPlainly = 12;  // units of content beyond the edge
    const auto sizes = {kPhone, {540, 1260}, {720, 1280}, {1280, 720}, {1920, 1080}};
    InEveryShapeOpenEachWindow(sizes, "en", [&](Player& player, glm::ivec2, const std::string& shape) {
        for (const auto& window : UI_Panel::allActivePanels) {
            for (const auto* list : window->panel->GetAllInChildren<engine::ScrollList>()) {
                if (list->direction != engine::ScrollList::Direction::Vertical) continue;
                const std::string view = list->GetObject().Path();
                const float beyond[] = {list->Scrolled(), list->Range() - list->Scrolled()};
                for (const auto& [edge, more] : {std::pair{"/moreBefore", beyond[0]}, {"/moreAfter", beyond[1]}}) {
                    if (more > 0.5f && more < kPlainly) continue;
                    EXPECT_EQ(player.IsVisible(view + edge), more >= kPlainly)
                        << view << edge << " with " << more << " units beyond it at " << shape;
                }
            }
        }
    });
}

// Its two skills are what a manager is hired for, so both stay in view, whole, whatever the shape of the screen.
TEST(TheManagerWindow, ShowsAllItSaysWholeInEveryShape) {
    for (const glm::ivec2 size : {kPhone, {540, 1260}, {720, 1280}, {1280, 720}, {1920, 1080}}) {
        Player player = Player::From("mid-game", {.size = size});
        player.Tap("btnUpgrade");
        player.RevealAndTap("cardST00/btnUpgradeManager");
        player.Step(1s);
        const std::vector<Driver::Widget> shown = player.Drive().Texts();
        const auto& window = player.Find<UI_Panel>("Structure_Manager");
        for (const auto* label : window.panel->GetAllInChildren<engine::Label>()) {
            if (label->Text().empty()) continue;
            const std::string path = label->GetObject().Path();
            const auto seen = std::ranges::find(shown, path, &Driver::Widget::path);
            const float whole = engine::UiRect::Of(label->GetObject())->ScreenRect().Size().y;
            EXPECT_TRUE(seen != shown.end() && seen->rect.w >= whole - 1)
                << path << " \"" << label->Text() << "\" is not whole in view at " << size.x << "x" << size.y;
        }
    }
}

// A tall dialog scrolls its body in a landscape window; what it sells stays whole under it.
TEST(EveryDialog, KeepsItsMainButtonInViewWhileItsBodyScrolls) {
    // The last button of the window's own, below the tile and the lines that it shows.
    const auto expectMainButtonWhole = [](Player& player, const std::string& window) {
        const std::vector<Driver::Widget> shown = player.Drive().Buttons();
        const auto found = std::ranges::find_if(shown | std::views::reverse, [&](const auto& each) {
            return each.path.find(window) != std::string::npos && !each.path.ends_with("closeButton") &&
                   !each.path.ends_with("btnClose");
        });
        ASSERT_NE(found, shown.rend()) << window;
        const engine::Vec2 whole = player.Drive().Find(found->path).Get<engine::UiRect>()->ScreenRect().Size();
        EXPECT_GE(found->rect.w, whole.y - 1) << found->path << " is cut off";
    };

    {
        // Somebody who has been through the event's tutorial, so that the event's button opens the event.
        const auto seenTheEvent = [](PlayerData& save) { save.isSeenEventTutorial = true; };
        Player player = Player::From("mid-game", {.size = {1280, 720}, .liveOps = true, .editSave = seenTheEvent});
        player.Step(2s);
        const std::vector<std::pair<std::vector<std::string>, std::string>> windows{
            {{"btnIAP", "IAPPanel/SP0205/btnInfo"}, "/IAPInfoPanel/"},
            {{"btnIAP", "IAPPanel/SP0605/btnInfo"}, "/LootBoxInfoPanel/"},
            {{"btnEvent", "Event_Panel/btnInfo"}, "/Event_Tutorial_Panel/"},
            {{"btnSetting", "btnAcheivement"}, "/ServiceDialog/"},
        };
        for (const auto& [route, window] : windows) {
            UI_Panel::HideAll();
            for (const std::string& path : route) {
                player.RevealAndTap(path);
                player.Step(1s);
            }
            expectMainButtonWhole(player, window);
        }
    }

    // A returning player is greeted by the news, whose way on into the park stays in view as well.
    Player greeted = Player::From("mid-game", {.size = {1280, 720}, .isGreeted = true});
    greeted.Step(2s);
    expectMainButtonWhole(greeted, "/Whats_New_Panel/");
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryWindow, testing::Values("en", "es"));

}  // namespace
}  // namespace velmora

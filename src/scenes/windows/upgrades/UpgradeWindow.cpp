/*
 * Puts the upgrade window and its bonus toast on a screen. The window's panel receives tabs, pages
 * and card templates, and it matches a tab to its page purely by position, so tabs and pages must
 * be added in the same order. The toast lives on a canvas of its own, apart from the window.
 */
#include "platform/ui/ScrollList.h"
#include "progression/upgrades/UpgradeBonusNotification.h"
#include "progression/upgrades/UpgradePanel.h"
#include "scenes/Features.h"
#include "scenes/theme/Badge.h"
#include "scenes/theme/Screen.h"
#include "scenes/theme/Tab.h"
#include "scenes/theme/Toast.h"
#include "scenes/windows/upgrades/UpgradeCards.h"
#include "ui/hud/SmallNotification.h"

namespace velmora {
namespace {

Widget AddPageTab(UpgradePanel& panel, const Widget& bar, std::string name, engine::Sprite icon,
                  std::string_view term) {
    const TabWidgets tab = AddTab(bar, std::move(name), Tone::Teal, std::move(icon), term);
    // The list holds two widgets per tab, selected and then unselected, so half its size is the
    // number of tabs so far: 0 / 2 = 0 for the first tab and 2 / 2 = 1 for the second. It has to
    // be read before the insert below.
    const int page = static_cast<int>(panel.tabs.size() / 2);
    // The page number is captured by value because it is a local that is gone by the time of a
    // click.
    tab.button.Get<engine::Button>().onClick.Add(&panel, [&panel, page] { panel.SwitchTab(page); });
    panel.tabs.insert(panel.tabs.end(), {tab.selected, tab.unselected});
    return tab.button;
}

void AddStructuresPage(UpgradePanel& panel, const Widget& body) {
    const Widget list = body.List("structures");
    // The page is the list's parent, so switching pages shows or hides the whole scroll area and
    // not just its content.
    panel.pages.push_back(list.Parent());
    panel.upgradeContent = Widget::Template("card", BuildUpgradeCard);
    panel.upgradeContentLocked = Widget::Template("card", BuildFirstBuildCard);

    const Widget built = list.Column("objCurrentAttractions").Gap(14);
    panel.objCurrentAttractions = built;
    // The cards get a column of their own inside the section, so cards added later stay above the
    // hint. The column for sale does the same to keep its cards under the heading.
    panel.parentCurrentAttractions = built.Column("parentCurrentAttractions").Gap(14);
    built.Text("hint", "txt_upgrade_hold_hint", TextStyle::Small).FontSize(30);

    const Widget forSale = list.Column("objAttractions").Gap(14);
    forSale.Section("section", "txt_upgrade_for_sale");
    panel.objAttractions = forSale;
    panel.parentAttractions = forSale.Column("parentAttractions").Gap(14);
}

void AddInvestmentsPage(UpgradePanel& panel, const Widget& body) {
    const Widget list = body.List("investments");
    // Only the first page starts visible. This page's parent also serves as the scroller that the
    // panel keeps.
    panel.pages.push_back(list.Parent().Hidden());
    panel.investmentScroller = list.Parent();
    panel.investmentContent = Widget::Template("card", BuildInvestmentCard);

    const Widget banner = list.Well("banner").AsRow().Pad({32, 16});
    banner.Icon("emoji:💰", 96);
    banner.Text("message", "txt_upgrade_invest_hint").FontSize(36).Left().Flex();
    panel.parentInvestment = list.Column("parentInvestment").Gap(14);

    const Widget done = list.Column("objNoInvestments").Pad({60, 120});
    done.Showcase("trophy", "emoji:🏆", 200);
    done.Text("message", "txt_upgrade_invest_done");
    panel.objNoInvestments = done;
}

void AddBonusToast(Screen& screen) {
    const Widget canvas = screen.Canvas("UpgradeBonusNotification", order::kToasts);
    // The component sits on the canvas and not on the toast, so hiding the toast, which it holds
    // as its root, does not switch off the component itself.
    auto& notice = canvas.Add<UpgradeBonusNotification>();

    const Widget toast = AddToast(canvas, "root", Tone::Blue, 140);
    notice.root = toast;

    notice.icon = AddStructureTile(toast, "picture", 140);
    const Widget texts = toast.Column("texts").Flex().Gap(2);
    notice.title = texts.Caption("title").Left().Tint(theme::ShadesOf(Tone::Gold).light);
    notice.description = texts.Caption("description", {}, TextStyle::Tag).FontSize(38).Wrap().Left();
}

}  // namespace

void AddUpgradeWindow(Screen& screen) {
    const auto window =
        screen.Window("UpgradePanel",
                      {.title = "txt_upgrade_title", .tone = Tone::Green, .layer = Layer::Base, .shape = Shape::Sheet});
    auto& panel = window.Add<UpgradePanel>();
    panel.uiPanel = window.Panel();

    const Widget bar = window.Body().Row("tabs").Gap(16);
    // The structures tab must come first to get page 0, the same place its page takes in the list
    // below.
    AddPageTab(panel, bar, "structuresTab", "wheel", "txt_upgrade_tab_structures");
    panel.investNotification =
        AddBadge(AddPageTab(panel, bar, "investmentsTab", "coin_pile", "txt_upgrade_tab_invest"), "investNotification");
    // Clear of the window's cross.
    Widget(panel.investNotification->GetObject()).Anchor(engine::anchor::kRight, {-18, 4});
    // Same order as the tabs: structures are page 0, investments page 1.
    AddStructuresPage(panel, window.Body());
    AddInvestmentsPage(panel, window.Body());

    AddBonusToast(screen);
}

}  // namespace velmora

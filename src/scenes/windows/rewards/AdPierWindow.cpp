/*
 * Lays out the window that offers extra visitors for watching a video, and hands its widgets to a
 * SpecialVisitorsPanel. Under one shared picture stand two columns: the offer, which is visible
 * from the start, and the thanks, which are built hidden. The panel gets them as promptObj and
 * succeedObj, so that it can swap one for the other without touching the widgets within.
 */
#include "rewards/adpier/SpecialVisitorsPanel.h"
#include "scenes/Features.h"
#include "scenes/windows/rewards/RewardWidgets.h"

namespace velmora {
namespace {

// Fills in the panel's references while it builds, and returns the whole page so that the caller
// can keep it as promptObj.
Widget AddOfferPage(const Widget& body, SpecialVisitorsPanel& pier) {
    const Widget page = body.Column("offer");
    pier.descParam = page.Text("descParam", "txt_panel_ad_pier_description");

    const Widget boat = page.Well("boat").AsRow();
    boat.Icon("Capacity", 110);
    const Widget status = boat.Column("status").Flex().Gap(8);
    const Widget fill = status.Bar("visitorProgress", Tone::Pink, 68);
    pier.visitorProgress = fill;
    // The words go on the bar's parent, not on the fill, so they keep their place however far the
    // bar is filled.
    pier.numVisitors = fill.Parent().Text("numVisitors", "txt_panel_ad_pier_aboard", TextStyle::Tag).Fill();
    pier.timeleftText = status.Value("timeleftText", TextStyle::Small);

    const Widget watch = page.Button("promptBtn", Tone::Blue, {}, "video");
    // The button plays two parts: hiding enoughObj takes away promptBtn and its caption too.
    pier.enoughObj = watch;
    pier.promptBtn = watch;
    pier.addVisitors = watch.Caption("addVisitors", "txt_panel_ad_pier_add");

    const Widget full = page.Row("maxedObj").Hidden();
    full.Icon("check", 72);
    full.Text("text", "txt_panel_ad_pier_full", TextStyle::Heading).Tint(theme::kGood);
    pier.maxedObj = full;

    const Widget skip = AddSkipAdsButton(page.Row("noAdObj"), "skipAllAdBtn").Flex();
    pier.skipAllAdBtn = skip;
    // The parent is the noAdObj row that was made for the button, so the two are switched as one.
    pier.noAdObj = skip.Parent();
    return page;
}

}  // namespace

void AddAdPierWindow(Screen& screen) {
    const Window window = screen.Window("SpecialVisitorsPanel", {.title = "PR03_NAME", .tone = Tone::Pink});
    auto& pier = window.Add<SpecialVisitorsPanel>();
    pier.panel = window.Panel();

    window.Body().Showcase("picture", "party_boat", 320).Bob();
    pier.promptObj = {AddOfferPage(window.Body(), pier)};

    const Widget thanks = window.Body().Column("thanks").Hidden();
    pier.succeedObj = {thanks};
    pier.xtraVisitors = thanks.Well().Text("xtraVisitors", "txt_panel_ad_pier_extra", TextStyle::Heading).Wrap();
    window.CloseWith(thanks.PrimaryButton("sailButton", "txt_panel_ad_pier_sail"));
}

}  // namespace velmora

/*
 * Builds the windows a purchase passes through: the confirmation for a price in gems, the blocker
 * while the store works, the thanks, the reveal of new staff or rides, and the two outcomes of a
 * restore. The confirmation stands alone with its own panel class. The other five share one
 * IAPFlowPanel on an overlay canvas: each build function stores its window's panel and buttons
 * there, and AddPurchaseFlow then moves the five windows under that canvas.
 */
#include "scenes/Features.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/theme/Screen.h"
#include "shop/flow/IAPFlowPanel.h"
#include "shop/store/Confirm_Purchase_Panel.h"
#include "ui/audio/SfxController.h"

namespace velmora {
namespace {

// A purchase lies over whichever window it was made in, and leaves that window open.
Window FlowWindow(Screen& screen, std::string name, WindowStyle style) {
    // These three settings override whatever the caller passed; title, tone, shape and forceToTap
    // stay as given. The style is a copy, so the caller's own is untouched.
    style.layer = Layer::Free;
    style.hasCloseButton = false;
    style.prewarm = false;
    return screen.Window(std::move(name), style);
}

void BuildGemConfirmation(Screen& screen) {
    // Does not go through FlowWindow, because the player may still back out here and so needs the
    // close button.
    const Window window = screen.Window(
        "Confirm_Purchase_Panel",
        {.title = "txt_shop_confirm_title", .tone = Tone::Violet, .layer = Layer::Free, .prewarm = false});
    auto& confirm = window.Add<Confirm_Purchase_Panel>();
    confirm.uiPanel = window.Panel();
    confirm.imgProduct = window.Body().Showcase("imgProduct", {}, 300).Bob();
    confirm.txtProduct = window.Body().Value("txtProduct", TextStyle::Heading).FontSize(62);

    const Widget buy = window.Body().Button("btnConfirm", Tone::Violet).Height(150);
    confirm.btnConfirm = buy;
    buy.Icon("gem", 72);
    confirm.txtPrice = buy.Caption("txtPrice").FontSize(68);
}

void BuildBlocker(Screen& screen, IAPFlowPanel& flow) {
    // The blocker has no button at all, so the player cannot close it; whoever opens it has to
    // hide it again when the store answers.
    const Window window = FlowWindow(screen, "uiPanel_IAP_Inprogress", {.shape = Shape::Stage, .forceToTap = true});
    flow.uiPanel_IAP_Inprogress = window.Panel();
    window.Body().Showcase("picture", "gem", 180).Bob();
    window.Body().Text("message", "txt_shop_waiting", TextStyle::Amount);
}

void BuildThankYou(Screen& screen, IAPFlowPanel& flow) {
    const Window window = FlowWindow(screen, "uiPanel_IAP_Success",
                                     {.title = "txt_shop_thanks_title", .tone = Tone::Gold, .forceToTap = true});
    flow.uiPanel_IAP_Success = window.Panel();
    // FlowWindow has switched off the usual close button, so this cross is added apart and handed
    // to the flow. Both it and the collect button are then the flow's to handle, and leaving by
    // the cross need not skip the reward.
    flow.btnXCollect = window.AddCross("btnXCollect");
    flow.imgProduct = window.Body().Showcase("imgProduct", {}, 340).Bob();
    flow.txtProduct = window.Body().Value("txtProduct", TextStyle::Heading).FontSize(62);
    window.Body().Text("message", "txt_shop_thanks_body");
    flow.btnCollect = window.Body().PrimaryButton("btnCollect", "txt_collect");
    // The sound hangs on the window's root, so it plays each time the window is enabled, with no
    // call from the flow.
    AddSound(window.Root().Object(), Sound::Reward).playOnEnable = true;
}

void BuildReveal(Screen& screen, IAPFlowPanel& flow) {
    const Window window =
        FlowWindow(screen, "uiPanel_IAP_NewStaffOrStructures", {.shape = Shape::Stage, .forceToTap = true});
    flow.uiPanel_IAP_NewStaffOrStructures = window.Panel();
    const Widget body = window.Body();
    const auto headline = [&](std::string name, std::string_view term) {
        return body.Text(std::move(name), term, TextStyle::Big).Tint(theme::ShadesOf(Tone::Gold).light);
    };
    // The two headlines are kept in separate lists, since the window serves both cases and only
    // one of them fits a given product.
    flow.objsStaff = {headline("newStaff", "txt_shop_new_staff")};
    flow.objsStructures = {headline("newRide", "txt_shop_new_ride")};
    flow.imgIcon = body.Showcase("imgIcon", {}, 500).Bob();
    flow.txtTitle = body.Value("txtTitle", TextStyle::Title);
    flow.txtDesc = body.Value("txtDesc").FontSize(44).Wrap();
    // This button closes the window by itself and is not stored in the flow, unlike btnRestore
    // below.
    window.CloseWith(body.Row().PrimaryButton("btnThirdPhase", "txt_continue").Width(520));
    AddSound(window.Root().Object(), Sound::Reward).playOnEnable = true;
}

void BuildRestoreOutcomes(Screen& screen, IAPFlowPanel& flow) {
    const Window found =
        FlowWindow(screen, "uiPanel_IAP_RestoreFound", {.title = "txt_shop_restored_title", .forceToTap = true});
    flow.uiPanel_IAP_RestoreFound = found.Panel();
    found.Body().Showcase("picture", "emoji:🎁").Bob();
    found.Body().Text("message", "txt_shop_restored_body");
    // CloseWith returns the button, so it both closes the window and stays available to the flow
    // for handing out what was found.
    flow.btnRestore = found.CloseWith(found.Body().PrimaryButton("btnRestore", "txt_continue"));

    // It only informs, so the back key closes it as its one button does.
    const Window none = FlowWindow(screen, "uiPanel_IAP_RestoreNotFound", {.title = "txt_shop_not_restored_title"});
    flow.uiPanel_IAP_RestoreNotFound = none.Panel();
    none.Body().Row("picture").Icon("emoji:🔍", 190).Bob();
    none.Body().Text("message", "txt_shop_not_restored_body");
    none.CloseWith(none.Body().PrimaryButton("btnNothingToRestore", "txt_continue"));
}

}  // namespace

void AddPurchaseFlow(Screen& screen) {
    BuildGemConfirmation(screen);

    // One step above the free windows, so the flow covers the window in which the purchase was
    // made.
    const Widget overlay = screen.Canvas("IAPFlowPanel", order::kFreeWindows + 1);
    auto& flow = overlay.Add<IAPFlowPanel>();
    // These two windows are built elsewhere and are linked by name, so the names have to match
    // theirs exactly.
    screen.LinkPanel(flow.lootBoxWindow, "LootBoxPanel");
    screen.LinkPanel(flow.dailyDealWindow, "DailyRewardPanel");
    BuildBlocker(screen, flow);
    BuildThankYou(screen, flow);
    BuildReveal(screen, flow);
    BuildRestoreOutcomes(screen, flow);
    // Runs after the four build functions, because until then the references are not set. A new
    // flow window has to be added to this list too, or it stays outside the overlay and its
    // sorting order.
    for (const auto& window :
         {flow.uiPanel_IAP_Inprogress, flow.uiPanel_IAP_Success, flow.uiPanel_IAP_NewStaffOrStructures,
          flow.uiPanel_IAP_RestoreFound, flow.uiPanel_IAP_RestoreNotFound}) {
        window->GetObject().SetParent(overlay.Object(), false);
    }
}

}  // namespace velmora

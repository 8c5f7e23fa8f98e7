/*
 * Plays the windows that follow a purchase, a mailed staff card or a restore, one sequence at a
 * time. Events wired in Awake turn into routines that Enqueue puts in a queue, and TakeTurns runs
 * them one after another. Within a turn, each step shows a window or raises an event, then waits
 * until the window closes. The collect buttons store their position in collectPosition, which the
 * later reward events of that turn read. Restores first show a found or not-found window, and only
 * a tap on its button queues the celebration.
 */
#include "shop/flow/IAPFlowPanel.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/support/Lists.h"
#include "liveops/events/Event_Shop_Content.h"
#include "liveops/mail/Mail_Box_Panel.h"
#include "platform/scene/Log.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/staff/StaffSkillText.h"
#include "progression/tutorial/TutorialManager.h"
#include "shop/catalogue/Products.h"
#include "shop/panel/IAPPanel.h"
#include "shop/store/IAPController.h"
#include "ui/panels/UI_Panel.h"
#include "ui/panels/UI_Prewarm.h"
#include "ui/panels/UI_Switch.h"
#include "ui/widgets/Children.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

namespace Log = engine::Log;

// The wait keeps a reference to the window's Ref and tests it again each time, so pass a member
// that outlives the turn, not a temporary.
engine::Wait UntilClosed(const engine::Ref<UI_Panel>& window) {
    return engine::Until([&window] { return !window->IsShown(); });
}

// Tested before each turn but not within one: a turn that has begun runs on even if a tutorial
// starts.
bool IsPlayerFree() {
    return Save().isReadyToSave && !UI_Prewarm::isPrewarming && !TutorialManager::inTutorial;
}

}  // namespace

void IAPFlowPanel::Awake() {
    IAPController::onIAPStartPurchase.Add(this, [this] { uiPanel_IAP_Inprogress->Show(); });
    IAPController::onIAPFinishPurchase.Add(this, &IAPFlowPanel::HideBlocker);
    IAPPanel::onFinishBought.Add(this, [this](bool, const std::string& uid, bool) {
        Log::Info("IAPPanel_onFinishBought");
        HideBlocker();
        Enqueue(Purchase(products::Find(uid)));
    });
    Event_Shop_Content::onBuying.Add(this, [this](int id, const std::string& name, const std::string& icon) {
        Enqueue(EventPurchase(id, name, icon));
    });
    Mail_Box_Panel::onGotStaffCard.Add(this, [this](const std::string& uid, auto) { Enqueue(RevealStaff(uid)); });

    IAPPanel::onRestoreSuccess.Add(this, &IAPFlowPanel::OnRestoreSuccess);
    PlayerSave::onRestoreSuccess.Add(this, &IAPFlowPanel::CheatRestore);
    // A restore that the player asked for gets an answer, so its failure goes in as an empty list
    // and shows the not-found window. An automatic one that fails is only logged.
    IAPController::onFailedRestoreIAP.Add(this, [this](bool isManual) {
        Log::Info("IAPController_onFailedRestoreIAP >> isManual: {}", isManual ? "True" : "False");
        if (isManual) OnRestoreSuccess({});
    });

    btnCollect->onClick.Add(this, [this] { OnCollectTap(*btnCollect); });
    btnXCollect->onClick.Add(this, [this] { OnCollectTap(*btnXCollect); });
    btnRestore->onClick.Add(this, [this] { Enqueue(CelebrateRestore()); });
    // A frame later, or the same key press would also close whatever the purchase opens next.
    UI_Switch::onBackTap.Add(this, [this] {
        // The back key clicks the button instead of hiding the window, so that OnCollectTap also
        // records where the rewards fly from.
        if (uiPanel_IAP_Success->IsShown()) engine::Stage::Defer(this, [this] { btnCollect->Click(); });
    });
}

// The store's sheet was closed without an answer. Should one still come, it is taken as usual.
void IAPFlowPanel::OnAppFocus(bool hasFocus) {
    if (hasFocus) HideBlocker();
}

void IAPFlowPanel::HideBlocker() {
    // Several events lead here for the same purchase, so the blocker may be gone already.
    if (uiPanel_IAP_Inprogress->IsShown()) uiPanel_IAP_Inprogress->Hide();
}

// Taking turns

void IAPFlowPanel::Enqueue(engine::Routine turn) {
    turns.push_back(std::move(turn));
    // One loop serves the whole queue. A turn that is added while it runs is picked up by its next
    // test of the queue.
    if (!turnsRoutine) turnsRoutine = Run(TakeTurns());
}

engine::Routine IAPFlowPanel::TakeTurns() {
    // Whoever brought the first turn finishes their own step before anything is granted.
    co_await engine::NextFrame();
    while (!turns.empty()) {
        co_await engine::Until(&IsPlayerFree);
        // The turn leaves the queue before it runs, and the local keeps it alive until it ends. If
        // A and B are bought together, B starts only after the last window of A has closed.
        engine::Routine turn = std::move(turns.front());
        turns.pop_front();
        co_await turn;
    }
}

// Order matters here: the thank-you tap is announced first, then come the staff or structure, the
// loot box and the daily deal, each waiting for the one before, and the flying rewards come last.
engine::Routine IAPFlowPanel::Purchase(std::shared_ptr<IAPContentData> row) {
    if (row->PurchaseType == products::PurchaseType::WatchVideo) {
        // A video purchase has no thank-you window and so no tap to take a position from. The
        // panel is laid out now so that the button's position can be read without showing it.
        engine::LayoutNow(*uiPanel_IAP_Success->panel);
        collectPosition = btnCollect->GetObject().Position();
    } else {
        ThankYou(row->m_Name(), Design().GetIAPRewardIcon(row->UID));
        co_await UntilClosed(uiPanel_IAP_Success);
    }
    onThankYouTap(collectPosition);
    co_await Reveal(row);

    if (!row->ChestReward.empty()) {
        // The listener has to open the window within this call; if it is not shown when the wait
        // tests it, the turn moves straight on. The daily deal below works the same way.
        onTriggerLootBox(collectPosition, true);
        co_await UntilClosed(lootBoxWindow);
    }
    if (products::IsDailyDeal(*row)) {
        onTriggerDailyDeal(collectPosition, true);
        co_await UntilClosed(dailyDealWindow);
    }
    if (!row->BoosterReward.empty()) onTriggerCoinBooster();
    onFinalizeRewardFlyEffect(collectPosition, true);
    // Saved once, after the listeners of all the steps above have been called.
    Save().Save();
}

// The name and icon are copies because the routine outlives the event that brought them. An event
// item has no reveal and no flying rewards here; its id is passed on once the window closes.
engine::Routine IAPFlowPanel::EventPurchase(int eventRewardId, std::string name, std::string icon) {
    ThankYou(name, icon);
    co_await UntilClosed(uiPanel_IAP_Success);
    onThankYouTapEvent(eventRewardId);
}

void IAPFlowPanel::ThankYou(std::string_view name, std::string_view icon) {
    txtProduct->SetText(name);
    imgProduct->sprite = icon;
    uiPanel_IAP_Success->Show();
}

void IAPFlowPanel::OnCollectTap(const engine::Button& button) {
    // The position is stored before the window is hidden, since hiding it is what lets the waiting
    // turn go on and use the position.
    collectPosition = button.GetObject().Position();
    uiPanel_IAP_Success->Hide();
}

// Reveals

engine::Routine IAPFlowPanel::Reveal(std::shared_ptr<IAPContentData> row) {
    // Staff come before structures: a row with both reveals only the staff member, and a row that
    // yields neither reveals nothing.
    if (!row->StaffReward.empty()) {
        co_await RevealStaff(row->StaffReward);
    } else if (const auto ride = Design().GetStructuresData(row->StructureReward)) {
        ShowReveal(*ride, ride->m_description(), Design().GetStructuresIcon(ride->uniqueID, true), false);
        co_await UntilClosed(uiPanel_IAP_NewStaffOrStructures);
    }
}

engine::Routine IAPFlowPanel::RevealStaff(std::string uid) {
    const auto staff = Design().GetStaffData(uid);
    // An unknown id ends the turn with no window and without the two staff events below.
    if (!staff) co_return;
    ShowReveal(*staff, StaffSkillText(*staff, 0), staff->icon, true);
    co_await UntilClosed(uiPanel_IAP_NewStaffOrStructures);
    onTriggerStaff();
    onCloseStaff();
}

void IAPFlowPanel::ShowReveal(const ObjectData& prize, std::string_view description, std::string_view icon,
                              bool isStaff) {
    txtTitle->SetText(prize.m_displayName());
    txtDesc->SetText(description);
    imgIcon->sprite = icon;
    // Staff and structures share this window, so both groups are set each time to clear what the
    // last reveal left on.
    SetAllActive(objsStaff, isStaff);
    SetAllActive(objsStructures, !isStaff);
    uiPanel_IAP_NewStaffOrStructures->Show();
}

// Restores. The shop has granted everything already; this only shows it.

void IAPFlowPanel::OnRestoreSuccess(const std::vector<std::string>& skus) {
    Log::Info("IAPPanel_onRestoreSuccess >> {}", skus.size());
    for (const std::string& sku : skus) Log::Info("IAPPanel_onRestoreSuccess >> {}", Log::Excerpt(sku));
    if (skus.empty()) return uiPanel_IAP_RestoreNotFound->Show();
    // Kept for CelebrateRestore, which needs the list only after the player taps the button.
    sku_restored = skus;
    uiPanel_IAP_RestoreFound->Show();
}

engine::Routine IAPFlowPanel::CelebrateRestore() {
    static constexpr std::array kCelebrated{products::kStarterPack, products::kFollowUpPack, products::kStaffPack,
                                            products::kPermanentBooster};
    // The order of this list decides the order of the reveals, not the order in which the store
    // returned the products. Restored products outside the list get no reveal.
    for (const char* uid : kCelebrated) {
        const auto row = products::Find(uid);
        if (!row || !Contains(sku_restored, row->Sku)) continue;
        co_await Reveal(row);
        if (!row->BoosterReward.empty()) onTriggerCoinBooster();
    }
    Save().Save();
}

void IAPFlowPanel::CheatRestore(const std::vector<std::string>& skus) {
    Log::Info("Cheat restore: {}", skus.size());
    // Raised before the check, so listeners hear of the start even when the restore ends in the
    // not-found window.
    onCheatRestore("");
    // The flag is part of the save, so a second developer's restore on the same save is turned
    // down.
    if (skus.empty() || Saved().isRestoreIAPSuccess) return uiPanel_IAP_RestoreNotFound->Show();
    for (const std::string& sku : skus) onCheatRestore(sku);
    Saved().isRestoreIAPSuccess = true;
}

}  // namespace velmora

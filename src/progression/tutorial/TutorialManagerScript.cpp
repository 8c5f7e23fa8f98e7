#include "core/save/PlayerSave.h"
#include "guests/boats/Boat.h"
#include "guests/piers/Piers.h"
#include "platform/ui/Button.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/boosters/CoinBoosterContent.h"
#include "rewards/boosters/CoinBoosterPanel.h"
#include "shop/catalogue/Products.h"
#include "shop/flow/IAPFlowPanel.h"
#include "shop/offers/IAPInfoPanel.h"
#include "ui/panels/UI_Panel.h"
#include "world/managers/ManagerActor.h"

namespace velmora {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::Until;

// The values of the save's `tutorialSteps`: where a player who leaves takes up again.
enum Progress { kNotStarted, kSecondBoatCalled, kManagerHired, kManagerAtWork, kFinished };

void Report(int step, const std::string& name) {
    TutorialManager::onTutorialProcess(step, name, {});
}

// Waits at least a frame, so that a resumed script finds the park started and the camera placed.
Routine WaitForCoins(float coins) {
    co_await NextFrame();
    co_await Until([coins] { return Saved().softCurrency.IsGreaterOrEqual(coins); });
}

}  // namespace

template <class... Args>
Routine TutorialManager::WaitFor(engine::Event<Args...>* event) {
    nextStep = false;
    event->Add(this, &TutorialManager::NextStep);
    co_await Until([this] { return nextStep; });
    event->Remove(this, &TutorialManager::NextStep);
}

Routine TutorialManager::NewTutorial() {
    const int progress = Saved().tutorialSteps;
    if (progress >= kFinished) {
        // A returning player is skipped past this wait. Only a save that contradicts itself gets further.
        co_await NextFrame();
        SkipTutorial();
        co_return;
    }

    lockCamera = false;
    managerAvailable = progress >= kManagerHired;
    canShowArrow = true;
    upgradeButton->SetActive(false);

    if (progress <= kNotStarted) {
        co_await WelcomeFirstGuests();
        co_await RunFirstRide();
        co_await CallSecondBoat();
    } else {
        Transition(focusIslandView);
    }
    if (progress < kManagerHired) co_await HireManager();
    if (progress < kManagerAtWork) co_await SendManagerToWork();
    co_await EarnForTower();
    co_await BuildTower();
    co_await TakeBooster();
    Finish();
}

Routine TutorialManager::WelcomeFirstGuests() {
    Report(0, "start");
    firstPier = true;
    ShowText(Line::Welcome);
    Transition(focusIslandView);
    co_await WaitFor(&Piers::onTapTutorial);
    // The boat gets its head start only if `firstPier` still holds as it sets out.
    co_await Until([this] { return !pier->isReadyToStart; });

    firstPier = false;
    Report(1, "tap_pier");
    ShowText(Line::BoatComing);
    lockCamera = true;
    co_await Until([this] { return pier->boat; });
    targetToFollow = pier->boat->GetObject();
    Transition(focusIslandView);
    co_await WaitFor(&Piers::onTransferVisitor);

    targetToFollow = nullptr;
    lockCamera = false;
}

Routine TutorialManager::RunFirstRide() {
    // The arrow is there from the first rider on, so a quick player may never let the ride fill up.
    const auto hasSetOff = [this] { return planRide->IsRunning() && !planRide->playingQueue.empty(); };

    ShowText(Line::GuestsComing);
    co_await Until([this] { return !planRide->playingQueue.empty(); });
    ShowText(Line::StartRide);
    co_await Until(hasSetOff);

    canUpdateCamera = false;
    Report(2, "tap_plan_ride");
}

Routine TutorialManager::CallSecondBoat() {
    ShowText(Line::RidersPay);
    co_await Until([this] { return pier->isReadyToStart; });
    ShowText(Line::CallBoat);
    co_await WaitFor(&Piers::onTapTutorial);

    Report(3, "tap_pier2");
    Saved().tutorialSteps = kSecondBoatCalled;
}

Routine TutorialManager::HireManager() {
    ShowText(Line::EarnForManager);
    co_await WaitForCoins(kCoinsForManager);

    Report(4, "earned_100");
    lockCamera = managerAvailable = true;
    canShowArrow = false;
    UI_Panel::HideAll();
    Transition(focusManagerCam);

    // A player who closes the hire window is shown the way back to it.
    for (bool isFirstTry = true; !pier->IsManagerHired(); isFirstTry = false) {
        OpenUIHolder(Page::Manager);
        ShowText(Line::TapManager);
        managerArrow->SetActive(true);
        co_await WaitFor(&ManagerActor::onClickLocked);

        Load(focusManagerCam);
        if (isFirstTry) Report(5, "tap_manager_platform");
        OpenUIHolder(Page::Hire);
        ShowText(Line::None);
        managerArrow->SetActive(false);
        co_await Until([this] { return !hirePanel->IsShown(); });
    }
    Saved().tutorialSteps = kManagerHired;
    Report(6, "purchase_pier_manager");
}

Routine TutorialManager::SendManagerToWork() {
    lockCamera = true;
    canShowArrow = false;
    UI_Panel::HideAll();
    // On a resume, the start of the game has yet to put the camera at its default point.
    co_await NextFrame();
    Transition(focusManagerCam);
    OpenUIHolder(Page::Manager);
    ShowText(Line::SendManager);
    managerArrow->SetActive(true);
    co_await WaitFor(&ManagerActor::onFly);

    Transition(zoomOutCam);
    Saved().tutorialSteps = kManagerAtWork;
    Report(7, "tap_manager_actor");
}

Routine TutorialManager::EarnForTower() {
    upgradeButton->SetActive(true);
    managerArrow->SetActive(false);
    lockCamera = false;
    canShowArrow = true;
    OpenUIHolder(Page::None);
    ShowText(Line::EarnForTower);
    co_await WaitForCoins(kCoinsForTower);

    UI_Panel::HideAll();
    lockCamera = true;
    canShowArrow = false;
    ShowText(Line::None);
    OpenUIHolder(Page::TowerNews);
    co_await WaitFor(&okButton->onClick);

    UI_Panel::HideAll();
    lockCamera = false;
    canShowArrow = true;
    Report(12, "press_ok");
}

Routine TutorialManager::BuildTower() {
    OpenUIHolder(Page::None);
    Transition(towerCamFocus);
    while (towerIsLock()) {
        const bool canAfford = Saved().softCurrency >= tower->m_NextLevelUpgradeCost();
        towerArrow->SetActive(canAfford);
        ShowText(canAfford ? Line::BuildTower : Line::EarnForTower);
        co_await NextFrame();
    }

    canUpdateCamera = canShowArrow = false;
    towerArrow->SetActive(false);
    ShowText(Line::None);
    Report(8, "purchase_tower");
}

Routine TutorialManager::TakeBooster() {
    OpenUIHolder(Page::OpenBoosters);
    co_await Until([this] { return boosterPanel->IsShown(); });
    Report(9, "tap_coin_booster_panel");

    // A player who resumed with the tower built may have taken it already, and could not take it again for hours.
    nextStep = Saved().coinBoosterInventory.GetData(kFreeBooster) != nullptr;
    CoinBoosterContent::onRewarded.Add(this, &TutorialManager::NextStep);
    while (!nextStep) {
        OpenUIHolder(boosterPanel->IsShown() ? Page::TakeBooster : Page::OpenBoosters);
        co_await NextFrame();
    }
    CoinBoosterContent::onRewarded.Remove(this, &TutorialManager::NextStep);
    Report(10, "got_coin_booster");
}

void TutorialManager::Finish() {
    isShowingIAPPiers = true;
    Saved().tutorialSteps = kFinished;
    Saved().isTutorialSuccess = Saved().isTutorialSuccessPhase2 = Saved().isTutorialSuccessPhase3 = true;
    Report(11, "end");
    Run(OpenPenalsAfterTutorial());
    onTutorialEnd();
    SkipTutorial();
}

Routine TutorialManager::OpenPenalsAfterTutorial() {
    co_await Until([this] { return !boosterPanel->IsShown(); });

    nextStep = false;
    IAPInfoPanel::onHide.Add(this, &TutorialManager::NextStep);
    IAPInfoPanel::onBought.Add(this, &TutorialManager::OnBoughtStartPack);
    onAfterTutorialProcess(0, "close_coin_booster", {});
    // A pack that has run out, or is owned already, is not offered: there is then no window to wait for.
    isShowingIAPPiers = Saved().unseenInventory.forceShowIAPInfoData.IsSeen(products::kStarterPack);
    if (isShowingIAPPiers) co_await Until([this] { return nextStep; });

    IAPInfoPanel::onHide.RemoveAll(this);
    IAPInfoPanel::onBought.RemoveAll(this);
    IAPFlowPanel::onFinalizeRewardFlyEffect.RemoveAll(this);
    onAfterTutorialProcess(1, "starter_pack_close", {});
}

// The staff window must not open over the purchase, so the wait is now for its rewards to be collected.
void TutorialManager::OnBoughtStartPack() {
    nextStep = false;
    IAPInfoPanel::onHide.RemoveAll(this);
    IAPFlowPanel::onFinalizeRewardFlyEffect.Add(this, &TutorialManager::NextStep);
}

}  // namespace velmora

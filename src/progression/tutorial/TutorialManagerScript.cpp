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
#include "world/managers/Structure_Manager.h"
#include "world/taps/Tap_To_Start.h"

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
    nextStep = lockCamera = managerAvailable = firstPier = false;
    towerArrow->SetActive(false);
    OpenUIHolder(Page::None);
    if (progress >= kFinished) {
        // A returning player is skipped past this wait. Only a save that contradicts itself gets further.
        managerAvailable = true;
        co_await NextFrame();
        SkipTutorial();
        co_return;
    }
    upgradeButton->SetActive(false);

    // The camera is the player's until the first boat is called, and on a resume until the manager is to be tapped.
    if (progress <= kNotStarted) {
        canShowArrow = true;
        co_await WelcomeFirstGuests();
        co_await RunFirstRide();
        co_await CallSecondBoat();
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
    co_await WaitFor(&Piers::onTapTutorial);

    firstPier = false;
    Report(1, "tap_pier");
    ShowText(Line::BoatComing);
    nextStep = false;
    Piers::onTransferVisitor.Add(this, &TutorialManager::PierOnTransferVisitor);
    lockCamera = true;
    Transition(focusIslandView);
    // The camera rides along with the boat, from the moment that it is out, until the first guest steps off it. The
    // move is begun again with it, for one that has already arrived would not follow.
    co_await Until([this] {
        if (!targetToFollow && pier->boat) {
            targetToFollow = pier->boat->GetObject();
            Transition(focusIslandView);
        }
        return nextStep;
    });
    Piers::onTransferVisitor.Remove(this, &TutorialManager::PierOnTransferVisitor);

    targetToFollow = nullptr;
    lockCamera = false;
}

Routine TutorialManager::RunFirstRide() {
    ShowText(Line::GuestsComing);
    isFillingFirstRide = true;
    co_await WaitFor(&Structures::onFullCapacityTutorial);
    isFillingFirstRide = false;

    canUpdateCamera = false;
    ShowText(Line::StartRide);
    nextStep = false;
    Tap_To_Start::onTap.Add(this, &TutorialManager::OnTapPlanRide);
    co_await Until([this] { return nextStep; });
    Tap_To_Start::onTap.Remove(this, &TutorialManager::OnTapPlanRide);

    Report(2, "tap_plan_ride");
}

void TutorialManager::OnTapPlanRide(Structures& tapped) {
    if (&tapped == planRide.Get()) NextStep();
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

    // A player who closes the hire window without hiring is shown the way back to it.
    for (bool isFirstTry = true; !pier->IsManagerHired(); isFirstTry = false) {
        OpenUIHolder(Page::Manager);
        ShowText(Line::TapManager);
        managerArrow->SetActive(true);
        nextStep = false;
        ManagerActor::onClickLocked.Add(this, &TutorialManager::Manager_onClickLocked);
        co_await Until([this] { return nextStep; });
        ManagerActor::onClickLocked.Remove(this, &TutorialManager::Manager_onClickLocked);

        Load(focusManagerCam);
        HideTexts();
        if (isFirstTry) Report(5, "tap_manager_platform");
        OpenUIHolder(Page::Hire);
        managerArrow->SetActive(false);
        nextStep = false;
        Structure_Manager::onManagerBought.Add(this, &TutorialManager::NextStep);
        co_await Until([this] { return nextStep || !hirePanel->IsShown(); });
        Structure_Manager::onManagerBought.Remove(this, &TutorialManager::NextStep);
    }
    Saved().tutorialSteps = kManagerHired;
    Report(6, "purchase_pier_manager");
}

Routine TutorialManager::SendManagerToWork() {
    OpenUIHolder(Page::Manager);
    lockCamera = true;
    canShowArrow = false;
    UI_Panel::HideAll();
    nextStep = false;
    // Left bound until the tower's news is told: a skill that starts meanwhile is as good as the OK.
    ManagerActor::onFly.Add(this, &TutorialManager::ManagerActor_OnFly);
    ShowText(Line::SendManager);
    managerArrow->SetActive(true);
    // On a resume, the start of the game has yet to put the camera at its default point.
    co_await NextFrame();
    Load(focusManagerCam);
    co_await Until([this] { return nextStep; });

    HideTexts();
    Transition(zoomOutCam);
    Saved().tutorialSteps = kManagerAtWork;
    Report(7, "tap_manager_actor");
    canShowArrow = true;
}

Routine TutorialManager::EarnForTower() {
    upgradeButton->SetActive(true);
    managerAvailable = true;
    lockCamera = false;
    OpenUIHolder(Page::None);
    canShowArrow = true;
    nextStep = false;
    managerArrow->SetActive(false);
    ShowText(Line::EarnForTower);
    co_await WaitForCoins(kCoinsForTower);

    UI_Panel::HideAll();
    HideTexts();
    OpenUIHolder(Page::TowerNews);
    nextStep = false;
    lockCamera = true;
    canShowArrow = false;
    buttons.front()->onClick.Add(this, &TutorialManager::OnClickOk);
    co_await Until([this] { return nextStep; });

    towerArrow->SetActive(true);
    Transition(towerCamFocus);
    nextStep = false;
    canShowArrow = true;
}

void TutorialManager::OnClickOk() {
    buttons.front()->onClick.Remove(this, &TutorialManager::OnClickOk);
    UI_Panel::HideAll();
    lockCamera = false;
    NextStep();
    Report(12, "press_ok");
}

Routine TutorialManager::BuildTower() {
    OpenUIHolder(Page::None);
    while (towerIsLock()) {
        const bool canAfford = Saved().softCurrency >= tower->m_NextLevelUpgradeCost();
        towerArrow->SetActive(canAfford);
        ShowText(canAfford ? Line::BuildTower : Line::EarnForTower);
        co_await NextFrame();
    }

    canUpdateCamera = canShowArrow = false;
    Report(8, "purchase_tower");
    towerArrow->SetActive(false);
    nextStep = false;
    ManagerActor::onFly.Remove(this, &TutorialManager::ManagerActor_OnFly);
    HideTexts();
}

Routine TutorialManager::TakeBooster() {
    OpenUIHolder(Page::OpenBoosters);
    co_await WaitFor(&CoinBoosterPanel::onShow);
    Report(9, "tap_coin_booster_panel");

    // A player who resumed with the tower built may have taken it already, and could not take it again for hours.
    nextStep = Saved().coinBoosterInventory.GetData(kFreeBooster) != nullptr;
    CoinBoosterContent::onRewarded.Add(this, &TutorialManager::GotCoinBooster);
    // One who closes the window without taking it is shown the way back in.
    while (!nextStep) {
        OpenUIHolder(boosterPanel->IsShown() ? Page::TakeBooster : Page::OpenBoosters);
        co_await NextFrame();
    }
    CoinBoosterContent::onRewarded.Remove(this, &TutorialManager::GotCoinBooster);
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
    co_await WaitFor(&CoinBoosterPanel::onHide);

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
    IAPFlowPanel::onFinalizeRewardFlyEffect.Add(this, &TutorialManager::OnClosePurchasePanel);
}

}  // namespace velmora

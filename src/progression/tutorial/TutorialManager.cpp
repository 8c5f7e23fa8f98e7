/*
 * Starts, skips and accompanies the tutorial. A spawned world supplies the first pier, the first
 * ride and the tower; Init then sets the shared flags and starts the routine, and from there
 * LateUpdate keeps arrows, camera and the manager's spotlight in step each frame. The structures
 * must be found before inTutorial is set, since LateUpdate uses them unchecked. SkipTutorial leads
 * to the finished state from any point, even before a start.
 */
#include "progression/tutorial/TutorialManager.h"

#include "core/design/Database.h"
#include "core/design/Uids.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "guests/piers/Piers.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "ui/widgets/Children.h"
#include "world/World.h"
#include "world/managers/ManagerActor.h"

namespace velmora {
namespace {

// From the manager's point on the screen, in canvas units.
constexpr engine::Vec2 kOnManager{0, 0};
constexpr engine::Vec2 kAboveManager{0, 350};

// Empty slots are passed over. An index outside the list, such as -1, switches every object off.
void ShowOnly(const TutorialManager::Objects& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) {
        if (objects[i]) objects[i]->SetActive(i == index);
    }
}

}  // namespace

void TutorialManager::Awake() {
    // A reload may have cut the last scene's tutorial short.
    inTutorial = firstPier = managerAvailable = isShowingIAPPiers = lockCamera = canUpdateCamera = false;
    GameController::onWorldSpawned.Add(this, &TutorialManager::OnWorldSpawned);
    engine::Terms::onLanguageChanged.Add(this, &TutorialManager::NameTower);
}

void TutorialManager::OnWorldSpawned(World& world) {
    for (Structures* structure : world.GetWorldStructures()) {
        // The cast gives null if the structure with this uid is not a Piers, hence the check of
        // pier below.
        if (structure->Uid() == uids::kFirstPier) pier = dynamic_cast<Piers*>(structure);
        if (structure->Uid() == uids::kFirstRide) planRide = structure;
        if (structure->Uid() == uids::kTower) tower = structure;
    }
    if (pier && pier->manager) managerArrowLocator = pier->manager->hitbox;
    // Stays last, because a started tutorial relies on the structures found above.
    if (TriggerOnStart) TriggerStartTutorial();
}

bool TutorialManager::towerIsLock() const {
    return tower->IsLock();
}

void TutorialManager::TriggerStartTutorial() {
    _logger.Log("Trigger start tutorial");
    // SkipTutorial leaves init set, so a trigger after a skip does not start the tutorial again.
    if (!init) Init();
}

void TutorialManager::Init() {
    _logger.Log("Init tutorial");
    current = this;
    init = inTutorial = true;
    firstPier = false;
    SetAllActive(turnOffDuringTutorial, false);
    SetAllActive({managerArrow, tutorialUI}, false);
    NameTower();
    onTutorialStart();
    Restart(timer_tutorial, NewTutorial());
}

void TutorialManager::SkipTutorial() {
    _logger.Log("Skip tutorial");
    const bool wasStarted = init;
    // A skip before any start still goes through Init, so listeners get onTutorialStart before
    // onTuturialDone. The routine that Init starts is stopped right after.
    if (!wasStarted) Init();

    Stop(timer_tutorial);
    inTutorial = firstPier = lockCamera = canUpdateCamera = canShowArrow = false;
    // Both inTutorial and these flags must be settled before onTuturialDone is raised:
    // Start_Game_Sequence::Begin answers it and returns early while the tutorial runs or phase 3
    // is not marked done.
    Saved().isTutorialSuccess = Saved().isTutorialSuccessPhase2 = Saved().isTutorialSuccessPhase3 = true;
    HideTexts();
    SetAllActive({pierArrow, rideArrow, towerArrow, managerArrow, tutorialUI}, false);
    SetAllActive({upgradeButton, boosterButton}, true);
    SetAllActive(turnOffDuringTutorial, true);

    onTuturialDone();
    // Init has set init by now, so only the copy taken at the top tells whether the tutorial was
    // running before the skip.
    if (!wasStarted) Load(initCamView);
    GiveCameraBack();
}

void TutorialManager::NameTower() {
    // The name is filled in as a parameter of the dialogue, so a change of language has to run
    // this again.
    for (const auto& label : dialogueParam) label->SetParam("STR", Design().GetStructuresName(uids::kTower));
}

void TutorialManager::LateUpdate() {
    if (!inTutorial) return;
    RefreshArrows();
    if (canUpdateCamera) UpdateCamera();
    if (!IsCameraLocked()) GiveCameraBack();
    // Also while the hired manager waits to be sent to work, whose spotlight would otherwise stay where it was.
    if (managerArrowMask->IsActive()) AnchorAtManager();
}

void TutorialManager::AnchorAtManager() {
    const engine::Vec2 seen(mainCam->WorldToScreen(managerArrowLocator->Position()));
    // Anchors are fractions of the screen: a manager seen at 540, 960 on a 1080 by 1920 screen
    // gives 0.5, 0.5. With both anchors on that point, the offset alone sets the distance from the
    // manager.
    const engine::Vec2 point = seen / engine::Vec2(engine::Screen::Size());
    for (const auto& [object, offset] :
         {std::pair{managerArrowMask.Get(), kOnManager}, std::pair{buyManagerTextRect.Get(), kAboveManager}}) {
        engine::UiRect& rect = *engine::UiRect::Of(*object);
        rect.anchorMin = rect.anchorMax = point;
        rect.offset = offset;
    }
}

void TutorialManager::RefreshArrows() {
    // While the tower's arrow is switched on, the pier's and the ride's arrows stay hidden.
    const bool mayShow = canShowArrow && !towerArrow->IsActiveSelf();
    // Until the first ride has filled up, an arrow at its first rider would only have it sent off half empty, again
    // and again.
    pierArrow->SetActive(mayShow && pier->isReadyToStart);
    rideArrow->SetActive(mayShow && planRide->IsPrepare() && !isFillingFirstRide);
    // Until then it would not answer.
    boosterButton->SetActive(!towerIsLock());
}

// The page's number is its index in uiHolders, as a line's is in texts, so each enum must keep the
// order of its list.
void TutorialManager::OpenUIHolder(Page page) {
    tutorialUI->SetActive(page != Page::None);
    ShowOnly(uiHolders, static_cast<int>(page));
}

void TutorialManager::ShowText(Line line) {
    ShowOnly(texts, static_cast<int>(line));
}

}  // namespace velmora

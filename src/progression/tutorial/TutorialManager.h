#pragma once

#include "core/design/Uids.h"
#include "core/support/LogManager.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Camera;
class Label;
}  // namespace engine

namespace velmora {

class ManagerActor;
class Piers;
class Structures;
class UpgradeButton;
class Visitor;
class UI_Panel;
class World;

// Leads a new player through the first minutes, and tells the rest of the game to hold back meanwhile. A returning
// player passes through it too, within one frame: its end is every start's signal that normal play has begun.
// The source is split by job: starting and ending, Script, and Camera.
class TutorialManager : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;
    // The step's number and name, and a value that is always empty.
    using OnTutorialProcess = engine::Event<int, const std::string&, const std::string&>;

    // A stored view: where the camera hangs and how it is turned there, its zoom, and what the player's twist turns
    // it around afterwards. Each call works on the main camera when it is given none.
    struct CameraInfos {
        engine::Vec3 localPos{0};
        engine::Vec3 localRot{0};  // Euler angles, degrees
        float fov = 30;
        engine::Ref<engine::Object> parent;
        engine::Ref<engine::Object> rotateTarget;

        void Save(engine::Camera* cam = nullptr);
        // At once.
        void Load(engine::Camera* cam = nullptr) const;
        // Hangs the camera from the view's parent where it is, and hands back what the move is to reach.
        CameraInfos Transition(engine::Camera* cam = nullptr) const;
    };

    // The overlay's pages and the guide's lines. One of each is shown at a time.
    enum class Page { None = -1, Hire = 2, Manager, OpenBoosters, TakeBooster, TowerNews };
    enum class Line {
        None = -1,
        TapManager,
        SendManager,
        Welcome,
        BoatComing,
        GuestsComing,
        StartRide,
        RidersPay,
        CallBoat,
        EarnForManager,
        EarnForTower,
        BuildTower,
    };

    static constexpr float kCoinsForManager = 100;
    static constexpr float kCoinsForTower = 500;
    static constexpr std::string_view kFreeBooster = uids::kFreeBooster;

    static inline bool inTutorial = false;
    static inline bool firstPier = false;          // waiting for the very first tap on the pier
    static inline bool managerAvailable = false;   // the pier's manager may be tapped
    static inline bool isShowingIAPPiers = false;  // the starter pack is about to be offered
    static inline bool lockCamera = false;
    static inline engine::Ref<TutorialManager> current;

    static inline engine::Event<> onTutorialStart;
    static inline OnTutorialProcess onTutorialProcess;
    // Only when a new player finishes the last step.
    static inline engine::Event<> onTutorialEnd;
    // Once in every start: at once for a returning player, after the last step for a new one.
    static inline engine::Event<> onTuturialDone;
    // Step 0 brings up the starter pack, step 1 the staff.
    static inline OnTutorialProcess onAfterTutorialProcess;

    // Starts without being asked, as soon as there is a park. Off in the game, whose start-up starts or skips it.
    bool TriggerOnStart = true;
    Objects turnOffDuringTutorial;
    engine::Wired<engine::Object> upgradeButton{this, "upgradeButton"}, boosterButton{this, "boosterButton"};
    engine::Ref<UI_Panel> hirePanel, boosterPanel;
    engine::Wired<engine::Object> pierArrow{this, "pierArrow"}, rideArrow{this, "rideArrow"},
        towerArrow{this, "towerArrow"}, managerArrow{this, "managerArrow"};
    engine::Wired<engine::Object> tutorialUI{this, "tutorialUI"}, managerArrowMask{this, "managerArrowMask"};
    // Held over the manager while the guide asks for a tap on it.
    engine::Wired<engine::Object> buyManagerTextRect{this, "buyManagerTextRect"};
    Objects uiHolders;                                      // by Page; empty slots are allowed
    Objects texts;                                          // by Line
    std::vector<engine::Ref<engine::Button>> buttons;       // the first is the guide's OK
    std::vector<engine::Ref<engine::Label>> dialogueParam;  // the texts that name the tower

    engine::Wired<engine::Camera> mainCam{this, "mainCam"};
    // What the player's own gestures move; the camera is handed back to it whenever the script lets go.
    engine::Wired<engine::Object> cameraPivot{this, "cameraPivot"};
    CameraInfos initCamView, focusIslandView, focusManagerCam, zoomOutCam, towerCamFocus;

    // Found when the world has spawned.
    engine::Ref<Piers> pier;
    engine::Ref<Structures> planRide, tower;
    engine::Ref<engine::Object> managerArrowLocator;

    // The script holds the camera, or is moving it.
    static bool IsCameraLocked() { return inTutorial && (lockCamera || canUpdateCamera); }
    bool towerIsLock() const;

    void TriggerStartTutorial();
    // Ends the tutorial. One that has not started is started first.
    void SkipTutorial();

private:
    static inline bool canUpdateCamera = false;
    static inline const engine::ResetOnShutdown reset{inTutorial,        firstPier,  managerAvailable,
                                                      isShowingIAPPiers, lockCamera, canUpdateCamera};

    void Awake() override;
    void LateUpdate() override;

    void OnWorldSpawned(World& world);
    void Init();
    void NameTower();
    void RefreshArrows();
    void AnchorAtManager();
    void OpenUIHolder(Page page);
    void ShowText(Line line);
    void HideTexts() { ShowText(Line::None); }

    engine::Routine NewTutorial();
    engine::Routine WelcomeFirstGuests();
    engine::Routine RunFirstRide();
    engine::Routine CallSecondBoat();
    engine::Routine HireManager();
    engine::Routine SendManagerToWork();
    engine::Routine EarnForTower();
    engine::Routine BuildTower();
    engine::Routine TakeBooster();
    void Finish();
    engine::Routine OpenPenalsAfterTutorial();
    template <class... Args>
    engine::Routine WaitFor(engine::Event<Args...>* event);
    // The script's waits: each handler only says that what it waits for has happened.
    void NextStep() { nextStep = true; }
    void OnTapPlanRide(Structures& tapped);
    void Manager_onClickLocked(ManagerActor&) { NextStep(); }
    void ManagerActor_OnFly(ManagerActor&) { NextStep(); }
    void GotCoinBooster(const std::string&) { NextStep(); }
    void PierOnTransferVisitor(Visitor&, bool) { NextStep(); }
    void OnClosePurchasePanel(engine::Vec3, bool) { NextStep(); }
    // For an upgrade card that the script could wait on; none does.
    void OnUpgradeManagerContentTap(UpgradeButton&) { NextStep(); }
    void OnClickOk();
    void OnBoughtStartPack();

    void Load(const CameraInfos& view);
    void Transition(const CameraInfos& view);
    void UpdateCamera();
    void KeepPlaceOnPivot();
    void GiveCameraBack();

    LogManager _logger;
    engine::RoutineHandle timer_tutorial;
    CameraInfos targetCamFocus;
    engine::Vec3 cameraOnPivot{0};  // where the camera hangs below the pivot
    engine::Ref<engine::Object> targetToFollow;
    bool init = false;
    bool canShowArrow = false;
    bool isFillingFirstRide = false;
    bool nextStep = false;
};

}  // namespace velmora

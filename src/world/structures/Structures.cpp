/*
 * Connects a structure to the game's events and brings it to its starting state. Awake subscribes
 * once, then Initialize clears the run, takes the level from the save and puts on the worn skin.
 * SkinChangeCallback finishes the setup, because seats and animators come from the skin model. The
 * lock and manager questions are answered from the save by uid on every call, so nothing here has
 * to be kept in step with it.
 */
#include "world/structures/Structures.h"

#include "core/Data.h"
#include "core/GameDataController.h"
#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/startup/GameController.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/scene/Log.h"
#include "platform/text/Terms.h"
#include "progression/skins/Skins.h"
#include "progression/skins/SkinsPanel.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/InvestButton.h"
#include "shop/panel/IAPPanel.h"
#include "social/invites/Invite_Friends_Panel.h"
#include "world/World.h"
#include "world/booster/Booster.h"
#include "world/islands/InActiveIsland.h"
#include "world/labels/DebugTextWorldCanvas.h"
#include "world/managers/ManagerActor.h"
#include "world/managers/Structure_Manager.h"
#include "world/structures/PurchaseMe.h"
#include "world/structures/StructuresData.h"
#include "world/structures/UI_Process.h"
#include "world/taps/Tap_To_Start.h"

namespace velmora {

void Structures::Awake() {
    if (!structuresData) {
        engine::Log::Error("{}: Missing structure data", GetObject().name);
        // The data is dereferenced without a check elsewhere, so an empty row stands in and the
        // scene can go on loading.
        structuresData = std::make_shared<StructuresData>();
    }

    PlayerSave::onFacebookPiersGave.Add(this, &Structures::LevelCheckingVisualize);
    IAPPanel::onIAPBoughtSuccess.Add(this, &Structures::LevelCheckingVisualize);
    Invite_Friends_Panel::onExtraPiersDisable.Add(this, &Structures::LevelCheckingVisualize);
    InActiveIsland::onStateChange.Add(this, &Structures::LevelCheckingVisualize);
    TutorialManager::onTuturialDone.Add(this, &Structures::LevelCheckingVisualize);

    TutorialManager::onTutorialStart.Add(this, &Structures::InitializeManager);
    TutorialManager::onTuturialDone.Add(this, &Structures::InitializeManager);
    Structure_Manager::onManagerBought.Add(this, &Structures::Upgrade_Manager_onManagerBought);

    SubscribeBoosterEvent();
    GameDataController::onPauseAutomaticFacility.Add(this, &Structures::ForcePauseAnimation);
    SkinsPanel::onPause.Add(this, &Structures::ForcePauseAnimation);

    engine::Terms::onLanguageChanged.Add(this, &Structures::RefreshQueueText);
    InvestButton::onInvestUpgrade.Add(this, [this] {
        // Investments add to both capacity and queue length. The data works these out on request,
        // but the seats and the text on show have to be told.
        RefreshSeatsByCapacity();
        RefreshQueueText();
    });
    DebugPanel::onStructureDebugStateChange.Add(this, &Structures::OnDebugTextStateChanged);
    GameController::onWorldSpawned.Add(this, [this](World& spawned) { world = spawned; });
    Tap_To_Start::onTap.Add(this, [this](Structures& tapped) {
        // The event reaches all structures, so the tapped one has to pick itself out.
        if (&tapped == this) OnTapToStart();
    });

    if (purchaseMe) purchaseMe->onPurchaseTap.Add(this, &Structures::OnPurchase);
    if (skins) skins->onSkinChange.Add(this, &Structures::ChangeSkin);
}

void Structures::SubscribeBoosterEvent() {
    Booster::onBoostStructureEvent.Add(this, &Structures::OnBoosterBoostEvent);
}

void Structures::Update() {
    updateTimer -= engine::Time::Delta();
    if (updateTimer > 0) return;
    // Restarts from a full second instead of carrying the overshoot, so a frame of three seconds
    // gives one call, not three.
    updateTimer = 1;
    UpdatePerSecond();
}

void Structures::Initialize(const std::function<void()>& callback) {
    ResetValue();
    // The last callback spawns the world, and offline earnings are worked out from the levels at that moment.
    structuresData->InitialLevel();
    if (const auto skin = structuresData->WornSkin(); skins && skin) {
        // The rest of the setup waits for the skin's own callback, while the caller's callback
        // below does not. Without a skin or a Skins component the setup runs directly.
        skins->ChangeSkin(*skin, [this](const std::string&) { SkinChangeCallback(); });
    } else {
        SkinChangeCallback();
    }
    if (uiProcess && structuresData->IsFree()) uiProcess->GetObject().SetActive(false);
    callback();
}

void Structures::ResetValue() {
    onReceiveTicketPrice.Clear();
    OnDebugTextStateChanged(Tuning().isHideStructuresStateText);
    // In this state both IsIdleOrPrepare and IsRunning answer false.
    SetState(StructuresState::none);
    virtualQueue.clear();
    physicalQueue.clear();
    playingQueue.clear();
    TurnOffAllLineRenderer();
}

void Structures::SkinChangeCallback() {
    SetStructuresData();
    if (uiProcess) uiProcess->Initialize();
    RefreshReadyBar();
    RefreshQueueText();
}

void Structures::SetStructuresData() {
    // Stops the animation before seats and looks are refreshed, so a structure starts at rest on
    // its first frame.
    SetAnimationState(false);
    RefreshSeatsByCapacity();
    LevelCheckingVisualize();
}

const std::string& Structures::Uid() const {
    return structuresData->uniqueID;
}

const std::string& Structures::ComesWith() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNothing;
    const auto row = Design().data.conditionData.GetData(Uid());
    return row ? row->With_Structures : kNothing;
}

bool Structures::IsLock() const {
    // An ad structure is not looked up under its own uid: it counts as built once the structure it
    // comes with is built.
    return !Saved().inventorySaveStructures.IsStructureBuilt(structuresData->isAd ? ComesWith() : Uid());
}

bool Structures::IsManagerHired() const {
    return Saved().upgrade_Manager_Inventory.IsBought(Uid());
}

void Structures::InitializeManager() {
    if (manager) manager->Initialize();
}

void Structures::OnDebugTextStateChanged(bool isHide) {
    // The global setting wins: with it on, the text stays hidden even when the event asks to show
    // it.
    if (debugText) debugText->TurnOnOff(!isHide && !Tuning().isHideAllStateText);
}

}  // namespace velmora

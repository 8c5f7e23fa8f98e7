/*
 * Sets up a panel of test buttons and turns each press into a change to the save, a call into
 * another system, or an event for listeners. Awake only subscribes; the widgets are wired when the
 * scene's onInitialize event arrives, with the tuning flags reset first because the toggles are
 * drawn from them. Handlers read the panel's fields and dropdowns at the moment of the press and
 * give up quietly when the input is unusable. Several end by calling PanelOnOff, which flips the
 * panel, so they count on it being open.
 */
#include "devtools/cheats/DebugPanel.h"

#include "core/Data.h"
#include "core/GameDataController.h"
#include "core/design/Database.h"
#include "core/loading/LoadingHandler.h"
#include "core/save/PlayerSave.h"
#include "core/startup/SceneInitializeGameScene.h"
#include "core/startup/SceneNameController.h"
#include "devtools/import/GoogleDataSync.h"
#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "progression/tutorial/TutorialManager.h"
#include "rewards/ads/AdManager.h"

namespace velmora {
namespace {

constexpr float kRotationSpeedAtStart = 5;
// Indexed by the position chosen in idleEarningDropdown, so the order here must match that
// dropdown's options.
constexpr std::array kSecondsPerUnit{1, 60, 3600};

// An empty field counts as 0, while text that ParseInt rejects gives no value. Callers therefore
// stop on bad text but carry on with 0 when nothing was typed.
std::optional<int> WholeNumberIn(const engine::InputField& field) {
    return field.Text().empty() ? 0 : engine::ParseInt(field.Text());
}

// The flags are negative: true announces that the system is disabled. It runs when the tutorial
// reports that it is done, and sends the values Tuning holds at that moment.
void AnnounceFeatureSwitches() {
    DebugPanel::onDisableSkinChanged(Tuning().isNotUseSkinSystem);
    DebugPanel::onDisableStaffChanged(Tuning().isNotUseStaffSystem);
    DebugPanel::onDisableLootBoxChanged(Tuning().isNotUseLootBoxSystem);
}

// The list is cleared before the event is raised, so listeners that read it find it empty.
void ResetEventAchievements() {
    Saved().eventInventory.achievementsDatas.clear();
    DebugPanel::onCheatResetEventAchievements();
}

}  // namespace

void DebugPanel::Awake() {
    SceneInitializeGameScene::onInitialize.Add(this, &DebugPanel::Initialize);
    TutorialManager::onTuturialDone.Add(this, AnnounceFeatureSwitches);
}

// Outside debug builds the object is switched off, but nothing that Awake subscribed is removed
// here.
void DebugPanel::Start() {
    if (!engine::Device::isDebugBuild) GetObject().SetActive(false);
}

void DebugPanel::Initialize() {
    debugPanel->SetActive(false);
    debugButton->GetObject().SetActive(true);

    // These flags live in the shared tuning data, so values from an earlier run of the scene are
    // overwritten here. This has to come before WireToggles, which copies the flags into the
    // toggles.
    GameData::Data& tuning = Tuning();
    tuning.isAlwaysSkipIAP = tuning.isAlwaysSkipWatchAds = tuning.isCameraAutoRotation = false;
    tuning.cameraAutoRotationSpeed = kRotationSpeedAtStart;
    // Listeners are told the starting values directly, because the toggles are later set without
    // notifying anyone.
    onAutoRotateValueChanged(false);
    onFocusValueChanged(tuning.allowFocusFacility);

    WireButtons();
    WireToggles();
    WireDisplayControls();
    FillDropdowns();
}

void DebugPanel::FillDropdowns() {
    // The position in this list is later passed to SuperBigFloat as the notation, so the names
    // must stay in the order NotationNames gives.
    const auto suffixes = SuperBigFloat::NotationNames();
    currencyNotationDropdown->SetOptions({suffixes.begin(), suffixes.end()});

    // Takes a pointer to the member that holds the uid, so one lambda serves both row types. The
    // options are bare uids because the cheat handlers read the caption back and look it up as a
    // uid.
    const auto list = [](engine::Dropdown& dropdown, const auto& rows, auto uid) {
        std::vector<std::string> uids;
        uids.reserve(rows.size());
        for (const auto& row : rows) uids.push_back(std::invoke(uid, *row));
        dropdown.SetOptions(std::move(uids));
    };
    list(*cheatAddStaffDropdown, Design().data.staffData, &StaffData::uniqueID);
    list(*cheatLootBoxDropdown, Design().data.lootBoxData.data, &LootBoxData::Data::uid);
}

void DebugPanel::PanelOnOff() {
    engine::Log::Info("Debug Panel >> Panel on/off");
    // Read once before either change, so the canvas and the panel end up in opposite states: one
    // shows while the other is off.
    const bool wasOpen = debugPanel->IsActiveSelf();
    gameCanvas->SetEnabled(wasOpen);
    debugPanel->SetActive(!wasOpen);
}

void DebugPanel::WireButtons() {
    struct Cheat {
        engine::Ref<engine::Button> button;
        std::string_view logLine;
        std::function<void()> act;
    };
    const auto run = [this](void (DebugPanel::*handler)()) { return std::bind_front(handler, this); };
    // The lambda keeps a reference to the event. The events passed in are static members, so they
    // outlive the buttons' handlers.
    const auto raise = [](engine::Event<>& event) { return [&event] { event(); }; };
    const auto raiseAndClose = [this](engine::Event<>& event) {
        return [this, &event] {
            event();
            PanelOnOff();
        };
    };

    // One row per button: an empty log line means that the press is not logged here, either
    // because the handler logs for itself or because nothing is logged.
    const Cheat cheats[] = {
        {debugButton, "", run(&DebugPanel::PanelOnOff)},
        {resetSaveButton, "", run(&DebugPanel::OnResetSaveButton)},
        {reloadGameButton, "", run(&DebugPanel::OnReloadGameButton)},
        {giveMeMoneyButton, "OnGiveMeMoneyButton", run(&DebugPanel::OnGiveMeMoneyButton)},
        {parkLvUpButton, "OnParkLvUpButton", raiseAndClose(onParkLevelUp)},
        {syncFromGoogleSheetButton, "OnSyncFromGoogleSheetButton",
         [] { GoogleDataSync(Tuning(), Design()).SyncAll(); }},
        {prestigeButton, "OnPrestigeButton", raiseAndClose(onCheatPrestige)},
        {cheatIdleEarningButton, "OnCheatIdleEarningButton", run(&DebugPanel::OnCheatIdleEarningButton)},
        {forceSpawnOnlyOneBoatButton, "OnForceSpawnBoatAtDistanceButton",
         [] { GameDataController::SpawnBoatAtDistance(Tuning().forceBoatSpawnDistance); }},
        {forceSpawnMoreBoatButton, "OnForceSpawnMoreBoatButton", run(&DebugPanel::OnForceSpawnMoreBoatButton)},
        {skipTutorialButton, "", run(&DebugPanel::OnSkipTuturialButton)},
        {rewardedVideoButton, "OnRewardedVideoButton", [] { AdManager::Instance->ShowRewardedVideo([](bool) {}); }},
        {completeCurrentQuestButton, "OnCompleteCurrentQuestButton", raiseAndClose(onCheatQuest)},
        {iapDailyRewardNextDayButton, "OnIAPDailyRewardNextDayButton", raiseAndClose(onCheatIAPDailyRewardNextDay)},
        {cheatAddStaffButton, "OnCheatAddStaffButton", run(&DebugPanel::OnCheatAddStaffButton)},
        {cheatLootBoxButton, "OnCheatLootBoxButton", run(&DebugPanel::OnCheatLootBoxButton)},
        {btnAllStaffTapable, "OnAllStaffTapable.", raise(onAllStaffTapable)},
        {btnCheatPreRegister, "OnCheatPreRegister.", raise(onCheatPreRegister)},
        {btnResetEventAchievement, "OnCheatResetEventAchievements.", ResetEventAchievements},
        {btnShowHideManagers, "On Show Hide Managers", raise(onShowHideManagers)},
        {btnShowChest, "", raise(onShowChest)},
        {fireworkButton, "", run(&DebugPanel::PlayFireWorks)},
    };
    for (const Cheat& cheat : cheats) {
        // The row is captured by value because the table is local and gone once this method
        // returns, long before a press.
        cheat.button->onClick.Add(this, [cheat] {
            if (!cheat.logLine.empty()) engine::Log::Info(cheat.logLine);
            cheat.act();
        });
    }
    for (const auto& button : closeButton) button->onClick.Add(this, &DebugPanel::PanelOnOff);
}

// Deletes the save and then takes the ordinary reload path, which raises onResetSave again.
// Listeners must cope with hearing it twice for one press.
void DebugPanel::OnResetSaveButton() {
    onResetSave();
    Save().DeleteSave();
    OnReloadGameButton();
}

void DebugPanel::OnReloadGameButton() {
    onResetSave();
    Save().isReadyToSave = true;
    // The scene change sits in the callback so that it follows the save. SceneToLoad is set before
    // the loading scene is requested, so the target is already in place when that scene starts.
    Save().Save(false, [] {
        LoadingHandler::SceneToLoad = SceneNameController::GameScene;
        engine::Scene::Load(SceneNameController::LoadingScene);
    });
}

void DebugPanel::OnGiveMeMoneyButton() {
    const auto count = WholeNumberIn(*currencyInputField);
    if (!count) return;

    // The typed number is paired with the notation's index: 5 with the third suffix chosen becomes
    // SuperBigFloat(5, 2).
    const SuperBigFloat amount(static_cast<float>(*count), currencyNotationDropdown->Value());
    // The cases are positions in the dropdown. Position 2 has no case and grants nothing, yet the
    // event below is still raised.
    switch (currencyTypeDropdown->Value()) {
        case 0: Save().GiveMeSoftCurrency(amount); break;
        case 1: Save().GiveMeHardCurrency(amount); break;
        case 3: Save().GiveMeHeartCurrency(amount); break;
        case 4: Save().GiveMeEventCurrency(amount); break;
        default: break;
    }
    onCheatEarningCurrency();
}

void DebugPanel::OnCheatIdleEarningButton() {
    const auto count = WholeNumberIn(*idleEarningInputField);
    if (!count) return;

    // Multiplied in 64 bits so that a large entry cannot overflow before it is checked. 2 hours
    // gives 7200; 600000 hours gives 2160000000, which is above the int limit, so the cheat is
    // dropped and the panel stays open.
    const auto seconds = std::int64_t{*count} * kSecondsPerUnit.at(static_cast<size_t>(idleEarningDropdown->Value()));
    if (!std::in_range<int>(seconds)) return;
    onIdleEarningCheat(static_cast<int>(seconds));
    PanelOnOff();
}

void DebugPanel::OnForceSpawnMoreBoatButton() {
    // An empty field passes 0 as the team, and text that is not a number spawns nothing.
    if (const auto team = WholeNumberIn(*spawnMoreBoatAtPiersNumberInputField))
        GameDataController::SpawnMoreBoat(*team);
}

void DebugPanel::OnSkipTuturialButton() {
    PlayerData& saved = Saved();
    if (saved.isTutorialSuccess) return;

    engine::Log::Info("OnSkipTuturialButton");
    Save().isReadyToSave = true;
    // All three flags are set before saving so that the save holds them, and the tutorial itself
    // is skipped from the save's callback. Only the first flag is tested above, so a player who
    // has it set gets no change to the other two.
    saved.isTutorialSuccess = saved.isTutorialSuccessPhase2 = saved.isTutorialSuccessPhase3 = true;
    Save().Save(true, [this] { tutorialManager->SkipTutorial(); });
}

void DebugPanel::OnCheatAddStaffButton() {
    // The uid comes from the caption's text, not from an index. If the lookup finds no staff row,
    // nothing is added and the panel stays open.
    const std::string& uid = cheatAddStaffDropdown->caption->Text();
    if (!Design().GetStaffData(uid)) return;
    Saved().staffInventory.Add(uid, 0);
    PanelOnOff();
}

void DebugPanel::OnCheatLootBoxButton() {
    const std::string& uid = cheatLootBoxDropdown->caption->Text();
    if (!Design().GetLootBoxData(uid)) return;
    // The box is not opened here: listeners get the uid, after the lookup has confirmed that the
    // design data has it. The panel is flipped once they have run.
    onCheatLootBoxCheat(uid);
    PanelOnOff();
}

}  // namespace velmora

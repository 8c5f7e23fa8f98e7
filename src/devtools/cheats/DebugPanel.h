#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Canvas;
class Dropdown;
class InputField;
class Label;
class Particles;
class Slider;
class Toggle;
class Water;
}  // namespace engine

namespace velmora {

class TutorialManager;

// The cheat panel. Most cheats are carried out by whoever listens to its events. It can be seen only in debug builds,
// but its set-up and its announcement of the feature switches run in every build: the HUD and the shop rely on them.
class DebugPanel : public engine::Component {
public:
    static inline engine::Event<> onParkLevelUp, onCheatPrestige, onCheatQuest, onCheatIAPDailyRewardNextDay,
        onCheatEarningCurrency, onShowChest, onResetSave, onAllStaffTapable, onCheatPreRegister,
        onCheatResetEventAchievements, onShowHideManagers;
    static inline engine::Event<int> onIdleEarningCheat;  // seconds away to pretend
    static inline engine::Event<const std::string&> onCheatLootBoxCheat;
    static inline engine::Event<float> onCameraAutoRotationSpeedChange;
    // True hides that kind of state label.
    static inline engine::Event<bool> onStructureDebugStateChange, onVisitorDebugStateChange, onBoatDebugStateChange;
    static inline engine::Event<bool> onAutoRotateValueChanged, onFocusValueChanged, onHideAllUIChanged;
    static inline engine::Event<bool> onDisableLootBoxChanged, onDisableStaffChanged, onDisableSkinChanged;

    engine::Ref<engine::Canvas> gameCanvas;  // off while the panel is open
    engine::Ref<engine::Object> debugPanel;
    engine::Ref<TutorialManager> tutorialManager;
    engine::Ref<engine::Particles> fireWorksParticle;
    engine::Ref<engine::Water> seaMaterial;

    engine::Ref<engine::Toggle> useDebugLogToggle, use60fpsToggle, boatStateToggle, visitorStateToggle,
        structureStateToggle, hideSeatsByCapacityToggle, stopCameraRotationToggle, noGainExpWhenFullToggle,
        isSpawnBoatToggle, isPauseAutomaticFacilityToggle, AllowFocusFacilityToggle, toggleSkipIAP, toggleSkipWatchAds,
        toggleHideAllUI, toggleTapPiersBoostAllVisitors, toggleDisableLootBox, toggleDisableStaff, toggleDisableSkin;
    engine::Ref<engine::Label> resolutionTxt, renderScaleTxt, timeScaleTxt;
    engine::Ref<engine::Slider> resolutionSlider, renderScaleSlider, timeScaleSlider;
    engine::Ref<engine::InputField> currencyInputField, idleEarningInputField, spawnMoreBoatAtPiersNumberInputField,
        inputFieldCameraAutoRotationSpeed;
    // The wallet dropdown lists CurrencyType up to hearts and then event tokens; the time units are s, min and h.
    engine::Ref<engine::Dropdown> currencyNotationDropdown, currencyTypeDropdown, idleEarningDropdown,
        cheatAddStaffDropdown, cheatLootBoxDropdown;
    engine::Ref<engine::Button> debugButton, resetSaveButton, reloadGameButton, giveMeMoneyButton, parkLvUpButton,
        syncFromGoogleSheetButton, resetResolution, resetRenderScale, resetTimeScale, fireworkButton, prestigeButton,
        cheatIdleEarningButton, forceSpawnOnlyOneBoatButton, skipTutorialButton, rewardedVideoButton,
        completeCurrentQuestButton, iapDailyRewardNextDayButton, forceSpawnMoreBoatButton, cheatAddStaffButton,
        cheatLootBoxButton, btnAllStaffTapable, btnCheatPreRegister, btnResetEventAchievement, btnShowHideManagers,
        btnShowChest;
    std::vector<engine::Ref<engine::Button>> closeButton;

    void PanelOnOff();

private:
    void Awake() override;
    void Start() override;

    // DebugPanel.cpp
    void Initialize();
    void FillDropdowns();
    void WireButtons();
    void OnResetSaveButton();
    void OnReloadGameButton();
    void OnGiveMeMoneyButton();
    void OnCheatIdleEarningButton();
    void OnForceSpawnMoreBoatButton();
    void OnSkipTuturialButton();
    void OnCheatAddStaffButton();
    void OnCheatLootBoxButton();

    // DebugPanelSwitches.cpp
    void WireToggles();
    void WireDisplayControls();
    void ChangeResolution(float amount);
    void ChangeRenderScale(float amount);
    void ChangeTimeScale(float value);
    void ShowDisplayTexts();
    static void OnInputFieldCameraAutoRotationSpeed(const std::string& text);
    void PlayFireWorks();
    engine::Routine FireWorkCoroutine();

    engine::RoutineHandle fireWorkCoroutine;
};

}  // namespace velmora

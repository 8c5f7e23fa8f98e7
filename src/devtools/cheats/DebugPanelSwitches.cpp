/*
 * Connects the panel's toggles, sliders and speed field to the tuning data, the screen and the
 * time scale, and runs the firework show. Each control is first set to a starting value without
 * notifying, so wiring causes no change events, and later input goes through its handler. Toggle
 * handlers store the flag before they announce it, while slider handlers apply the value and
 * refresh the labels. The firework routine changes the sea at once and then eases it back frame by
 * frame.
 */
#include "core/Data.h"
#include "core/GameDataController.h"
#include "core/startup/SceneInitializeGameScene.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/host/Screen.h"
#include "platform/render/Particles.h"
#include "platform/render/Water.h"
#include "platform/scene/Log.h"
#include "platform/text/Numbers.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace velmora {
namespace {

using engine::Screen;

constexpr int kFullFrameRate = 60;
constexpr int kHalfFrameRate = 30;
// Applies when the speed field is cleared, and is separate from the speed that Initialize sets at
// the start.
constexpr float kRotationSpeedOfAnEmptyField = 10;
constexpr float kNightSeaTransparency = 0.5f;
constexpr float kNightSeaHue = 36;
// Also the divisor of the fade in FireWorkCoroutine, so it must stay above zero.
constexpr float kSeaFadeSeconds = 1;

}  // namespace

void DebugPanel::WireToggles() {
    useDebugLogToggle->SetOnWithoutNotify(engine::Log::IsEnabled());
    useDebugLogToggle->onValueChanged.Add(this, engine::Log::SetEnabled);
    // Shown as on only at exactly 60; a different target rate shows as off and is left alone until
    // someone uses the toggle.
    use60fpsToggle->SetOnWithoutNotify(Screen::targetFrameRate == kFullFrameRate);
    use60fpsToggle->onValueChanged.Add(this,
                                       [](bool on) { Screen::targetFrameRate = on ? kFullFrameRate : kHalfFrameRate; });

    using Data = GameData::Data;
    // A toggle tied to an optional tuning flag and an optional follow-up. A null field means there
    // is no flag to store, and an empty announce means that nobody is told.
    struct Switch {
        engine::Ref<engine::Toggle> toggle;
        std::string_view name;
        bool Data::* field;
        std::function<void(bool)> announce{};
    };
    // Events are wrapped in std::ref so that the std::function calls the shared static event and
    // not a copy, which would miss listeners added later. Toggle values are stored unchanged, so
    // stopCameraRotationToggle switched on sets isCameraAutoRotation to true.
    const Switch switches[] = {
        {boatStateToggle, "BoatState", &Data::isHideBoatsStateText, std::ref(onBoatDebugStateChange)},
        {visitorStateToggle, "VisitorState", &Data::isHideVisitorsStateText, std::ref(onVisitorDebugStateChange)},
        {structureStateToggle, "StructureState", &Data::isHideStructuresStateText,
         std::ref(onStructureDebugStateChange)},
        {hideSeatsByCapacityToggle, "HideSeatsByCapacity", &Data::isHideSeatMatchCapacity},
        {stopCameraRotationToggle, "CameraRotation", &Data::isCameraAutoRotation, std::ref(onAutoRotateValueChanged)},
        {noGainExpWhenFullToggle, "NoGainExpWhenFull", &Data::isNoGainExpWhenFull},
        {isSpawnBoatToggle, "IsSpawnBoat", &Data::isSpawnBoat,
         [](bool on) { GameDataController::SetSpawnBoat(on, 0); }},
        {isPauseAutomaticFacilityToggle, "IsPauseAutomaticFacility", &Data::isPauseAutomaticFacility,
         GameDataController::SetAutomaticFacility},
        {AllowFocusFacilityToggle, "AllowFocusFacility", &Data::allowFocusFacility, std::ref(onFocusValueChanged)},
        {toggleSkipIAP, "SkipIAP", &Data::isAlwaysSkipIAP},
        {toggleSkipWatchAds, "SkipWatchAds", &Data::isAlwaysSkipWatchAds},
        {toggleHideAllUI, "HideAllUI", nullptr, std::ref(onHideAllUIChanged)},
        {toggleTapPiersBoostAllVisitors, "TapPiersBoostAllVisitors", &Data::isTapPiersBoostAllVisitors},
        {toggleDisableLootBox, "DisableLootBox", &Data::isNotUseLootBoxSystem, std::ref(onDisableLootBoxChanged)},
        {toggleDisableStaff, "DisableStaff", &Data::isNotUseStaffSystem, std::ref(onDisableStaffChanged)},
        {toggleDisableSkin, "DisableSkin", &Data::isNotUseSkinSystem, std::ref(onDisableSkinChanged)},
    };
    for (const Switch& each : switches) {
        // The null test comes first because reading through a null member pointer is undefined. A
        // row without a field, such as HideAllUI, starts as off.
        each.toggle->SetOnWithoutNotify(each.field && Tuning().*each.field);
        // The row is copied into the handler since the table ends with this method. The flag is
        // written before the announcement, so a listener that reads Tuning sees the new value.
        each.toggle->onValueChanged.Add(this, [each](bool on) {
            engine::Log::Info("Toggle{} >> value: {}", each.name, on ? "True" : "False");
            if (each.field) Tuning().*each.field = on;
            if (each.announce) each.announce(on);
        });
    }
}

void DebugPanel::WireDisplayControls() {
    // Shared wiring for a slider and its reset button. The slider is held by reference, so it must
    // live as long as the button can be pressed.
    const auto wire = [this](engine::Slider& slider, float start, void (DebugPanel::*change)(float),
                             engine::Button& reset, std::string_view resetLine) {
        slider.SetValueWithoutNotify(start);
        slider.onValueChanged.Add(this, change);
        reset.onClick.Add(this, [this, &slider, change, resetLine] {
            engine::Log::Info(resetLine);
            (this->*change)(1);
            // The change was already applied by the call above; moving the slider silently keeps
            // it from being applied a second time.
            slider.SetValueWithoutNotify(1);
        });
    };
    // Both sides are cast so that the division keeps its fraction: a width of 960 against an
    // original 1920 starts the slider at 0.5, where integers would give 0.
    const float resolution =
        static_cast<float>(Screen::Resolution().x) / static_cast<float>(SceneInitializeGameScene::oriWidth);
    // Sets the real scale to the value that the time slider is given below, so the two agree from
    // the start.
    engine::Time::SetScale(1);
    wire(*resolutionSlider, resolution, &DebugPanel::ChangeResolution, *resetResolution, "OnResetResolution");
    wire(*renderScaleSlider, Screen::renderScale, &DebugPanel::ChangeRenderScale, *resetRenderScale,
         "OnResetRenderScale");
    wire(*timeScaleSlider, 1, &DebugPanel::ChangeTimeScale, *resetTimeScale, "OnResetTimeScale");
    ShowDisplayTexts();

    inputFieldCameraAutoRotationSpeed->onValueChanged.Add(this, OnInputFieldCameraAutoRotationSpeed);
}

void DebugPanel::ChangeResolution(float amount) {
    // Scales the original size, not the current one, so repeated changes do not build up. Each
    // side is rounded to the nearest pixel: 1125 at 0.5 is 562.5 and becomes 563.
    const auto scaled = [amount](int side) { return static_cast<int>(std::lround(static_cast<float>(side) * amount)); };
    Screen::SetResolution(scaled(SceneInitializeGameScene::oriWidth), scaled(SceneInitializeGameScene::oriHeight));
    ShowDisplayTexts();
}

void DebugPanel::ChangeRenderScale(float amount) {
    Screen::renderScale = amount;
    ShowDisplayTexts();
}

void DebugPanel::ChangeTimeScale(float value) {
    engine::Time::SetScale(value);
    // ShowDisplayTexts leaves this label out, so it has to be updated here.
    timeScaleTxt->SetText("Current TimeScale : " + engine::FormatNumber(value, "f2"));
}

// Reads the values back from Screen, so it must be called after a change and not before.
void DebugPanel::ShowDisplayTexts() {
    resolutionTxt->SetText(fmt::format("Current Resoution : {}x{}", Screen::Resolution().x, Screen::Resolution().y));
    renderScaleTxt->SetText("Current Render Scale : " + engine::FormatNumber(Screen::renderScale, "f2"));
}

void DebugPanel::OnInputFieldCameraAutoRotationSpeed(const std::string& text) {
    // Cleared text falls back to 10, while text that does not parse leaves the last speed in force
    // and tells no listener.
    const auto speed = text.empty() ? kRotationSpeedOfAnEmptyField : engine::ParseFloat(text);
    if (!speed) return;
    Tuning().cameraAutoRotationSpeed = *speed;
    onCameraAutoRotationSpeedChange(*speed);
}

void DebugPanel::PlayFireWorks() {
    // While the handle still tests true, a further press is ignored, and the return also keeps the
    // panel from being flipped.
    if (fireWorkCoroutine) return;
    fireWorkCoroutine = Run(FireWorkCoroutine());
    PanelOnOff();
}

// The sea belongs to the scene and goes with it, so an interrupted show leaves nothing to put back.
engine::Routine DebugPanel::FireWorkCoroutine() {
    fireWorksParticle->Play();
    engine::Water& sea = *seaMaterial;
    // The night look is applied in one step, before the first wait; only the way back is gradual.
    sea.transparency = kNightSeaTransparency;
    sea.hue = kNightSeaHue;

    // Runs for the particles' duration plus the fade: a duration of 5 gives 6 seconds. The time is
    // taken off before the sea is updated, so the last pass has left at or below 0 and faded at 1
    // or more.
    for (float left = fireWorksParticle->style.duration + kSeaFadeSeconds; left > 0;) {
        left -= engine::Time::Delta();
        // Reaches 0 when one second is left and then climbs: at 0.25 seconds left it is 0.75.
        const float faded = 1 - left / kSeaFadeSeconds;
        // Blends from the current value and not from the night value, so each frame closes a share
        // of the gap that remains and the sea returns faster than a straight line would.
        sea.transparency = engine::Lerp(sea.transparency, engine::Water::kUsualTransparency, faded);
        sea.hue = engine::Lerp(sea.hue, 0.0f, faded);
        co_await engine::NextFrame();
    }
}

}  // namespace velmora

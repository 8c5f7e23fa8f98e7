/*
 * Builds the developers' cheat window and stores its widgets in the fields of DebugPanel, which
 * does the work behind them. The window is one scrolling list of four groups: gifts with their
 * inputs, a grid of action buttons, a grid of switches and the display sliders. Buttons and
 * switches come from tables whose rows name the field to fill, so adding one takes a row here and
 * a field in DebugPanel. After the list is built, the panel is linked to objects from other
 * features, and the sea follows when a world is spawned.
 */
#include "core/startup/GameController.h"
#include "devtools/cheats/DebugPanel.h"
#include "platform/render/Water.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "progression/tutorial/TutorialManager.h"
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"
#include "ui/hud/UI_MainMenu.h"
#include "world/World.h"
#include "world/booster/Fireworks.h"

// Only developers see this window, so its texts are not translated.
namespace velmora {
namespace {

// Returns the card with the heading already in it, so whatever the caller adds comes below.
Widget AddGroup(const Widget& list, std::string_view heading) {
    const Widget card = list.Card();
    card.Value("heading", TextStyle::Heading, heading).Left();
    return card;
}

Widget AddButton(const Widget& parent, std::string name, std::string_view caption, Tone tone = Tone::Blue) {
    const Widget button = parent.Button(std::move(name), tone).MinSize(220, theme::kTapSize).Pad({18, 8, 18, 20});
    // The caption is made without a translation key and then given its literal text.
    button.Caption("caption").FontSize(38).Get<engine::Label>().SetText(caption);
    return button;
}

void AddGifts(const Widget& list, DebugPanel& cheats) {
    const Widget card = AddGroup(list, "Give");
    // Captures the card by reference, which holds because the lambda does not leave this function.
    // Each call starts a new line in the card.
    const auto row = [&card] { return card.Row().Gap(theme::kSmallGap); };

    const Widget money = row();
    cheats.currencyInputField = money.Field("currencyInputField", "Amount").Flex();
    // No options are given here, and the same goes for the staff and loot box lists below. They
    // stay empty until something else fills them.
    cheats.currencyNotationDropdown = money.Dropdown("currencyNotationDropdown", {}).Width(160).MinSize(0, 112);
    // These options are fixed, and their order here is the order of their indexes.
    cheats.currencyTypeDropdown =
        money.Dropdown("currencyTypeDropdown", {"Coins", "Gems", "Prestige", "Hearts", "Tokens"});
    cheats.giveMeMoneyButton = AddButton(money, "giveMeMoneyButton", "Give", Tone::Green);

    const Widget away = row();
    cheats.idleEarningInputField = away.Field("idleEarningInputField", "Time away").Flex();
    cheats.idleEarningDropdown = away.Dropdown("idleEarningDropdown", {"Seconds", "Minutes", "Hours"});
    cheats.cheatIdleEarningButton = AddButton(away, "cheatIdleEarningButton", "Earn", Tone::Green);

    const Widget staff = row();
    cheats.cheatAddStaffDropdown = staff.Dropdown("cheatAddStaffDropdown", {}).Flex();
    cheats.cheatAddStaffButton = AddButton(staff, "cheatAddStaffButton", "Hire", Tone::Green);

    const Widget box = row();
    cheats.cheatLootBoxDropdown = box.Dropdown("cheatLootBoxDropdown", {}).Flex();
    cheats.cheatLootBoxButton = AddButton(box, "cheatLootBoxButton", "Open", Tone::Green);

    const Widget boats = row();
    cheats.spawnMoreBoatAtPiersNumberInputField =
        boats.Field("spawnMoreBoatAtPiersNumberInputField", "Pier team (empty: all)").Flex();
    cheats.forceSpawnMoreBoatButton = AddButton(boats, "forceSpawnMoreBoatButton", "Add boat", Tone::Green);
}

void AddActions(const Widget& list, DebugPanel& cheats) {
    // One row describes one button and where to keep it. The field is a reference into DebugPanel,
    // so even through a const row an assignment to it reaches the panel. The reference also means
    // that the panel must outlive the table, which it does, since the table is local to this
    // function.
    struct Action {
        engine::Ref<engine::Button>& field;
        const char* name;
        const char* caption;
        Tone tone = Tone::Blue;
    };
    // The order of the rows is the order on screen. Sixteen actions in three columns fill five
    // lines and leave one button on a sixth. Blue is the default tone, orange marks the two that
    // sync or reload, and red the two that wipe data.
    const Action actions[] = {
        {cheats.skipTutorialButton, "skipTutorialButton", "Skip tutorial"},
        {cheats.completeCurrentQuestButton, "completeCurrentQuestButton", "Finish quest"},
        {cheats.btnShowChest, "btnShowChest", "Float a chest"},
        {cheats.forceSpawnOnlyOneBoatButton, "forceSpawnOnlyOneBoatButton", "Respawn boats"},
        {cheats.rewardedVideoButton, "rewardedVideoButton", "Play a video"},
        {cheats.fireworkButton, "fireworkButton", "Fireworks"},
        {cheats.iapDailyRewardNextDayButton, "iapDailyRewardNextDayButton", "Daily deal"},
        {cheats.btnAllStaffTapable, "btnAllStaffTapable", "Ready all staff"},
        {cheats.btnShowHideManagers, "btnShowHideManagers", "Flip managers"},
        {cheats.btnCheatPreRegister, "btnCheatPreRegister", "Pre-register"},
        {cheats.parkLvUpButton, "parkLvUpButton", "Park level up"},
        {cheats.prestigeButton, "prestigeButton", "Prestige"},
        {cheats.syncFromGoogleSheetButton, "syncFromGoogleSheetButton", "Sync workbook", Tone::Orange},
        {cheats.reloadGameButton, "reloadGameButton", "Reload", Tone::Orange},
        {cheats.btnResetEventAchievement, "btnResetEventAchievement", "Wipe event goals", Tone::Red},
        {cheats.resetSaveButton, "resetSaveButton", "Wipe the save", Tone::Red},
    };
    const Widget grid = AddGroup(list, "Do").Grid("actions", 3).Gap(theme::kSmallGap).Left();
    // The button is made first, then stored through the row's reference, so the panel's field is
    // set as soon as the loop has passed its row.
    for (const Action& action : actions) action.field = AddButton(grid, action.name, action.caption, action.tone);
}

// Works like AddActions, but with toggles. No starting state is set here, so a switch does not
// show a cheat's real state until something else sets it.
void AddSwitches(const Widget& list, DebugPanel& cheats) {
    struct Switch {
        engine::Ref<engine::Toggle>& field;
        const char* name;
        const char* caption;
    };
    // Eighteen switches in two columns make nine lines, filled in the order of the rows.
    const Switch switches[] = {
        {cheats.useDebugLogToggle, "useDebugLogToggle", "Log"},
        {cheats.use60fpsToggle, "use60fpsToggle", "60 frames a second"},
        {cheats.toggleSkipIAP, "toggleSkipIAP", "Free purchases"},
        {cheats.toggleSkipWatchAds, "toggleSkipWatchAds", "Skip videos"},
        {cheats.boatStateToggle, "boatStateToggle", "Hide boat states"},
        {cheats.visitorStateToggle, "visitorStateToggle", "Hide guest states"},
        {cheats.structureStateToggle, "structureStateToggle", "Hide ride states"},
        {cheats.hideSeatsByCapacityToggle, "hideSeatsByCapacityToggle", "Hide spare seats"},
        {cheats.toggleHideAllUI, "toggleHideAllUI", "Hide the UI"},
        {cheats.stopCameraRotationToggle, "stopCameraRotationToggle", "Turn the camera"},
        {cheats.isSpawnBoatToggle, "isSpawnBoatToggle", "Boats come"},
        {cheats.isPauseAutomaticFacilityToggle, "isPauseAutomaticFacilityToggle", "Freeze rides"},
        {cheats.toggleDisableLootBox, "toggleDisableLootBox", "No loot boxes"},
        {cheats.toggleDisableStaff, "toggleDisableStaff", "No staff"},
        {cheats.toggleDisableSkin, "toggleDisableSkin", "No skins"},
        {cheats.noGainExpWhenFullToggle, "noGainExpWhenFullToggle", "No experience when full"},
        {cheats.AllowFocusFacilityToggle, "AllowFocusFacilityToggle", "Allow ride focus"},
        {cheats.toggleTapPiersBoostAllVisitors, "toggleTapPiersBoostAllVisitors", "Pier taps boost guests"},
    };
    const Widget grid = AddGroup(list, "Switch").Grid("switches", 2).Gap(0);
    for (const Switch& each : switches) {
        const Widget row = grid.Row().Gap(theme::kSmallGap);
        each.field = row.Toggle(each.name);
        // The caption takes the width left over by the toggle, which keeps the toggles of a column
        // in line.
        row.Value("caption", TextStyle::Body, each.caption).FontSize(36).Left().Flex();
    }
}

void AddDisplayControls(const Widget& list, DebugPanel& cheats) {
    const Widget card = AddGroup(list, "Display");
    // Builds a text with a slider and a reset button under it. The names of the first two come
    // from the stem, so "resolution" gives "resolutionTxt" and "resolutionSlider". The reset name
    // puts the stem last and in capitals, so it is passed in whole.
    const auto add = [&card](const std::string& name, const char* resetName, float min, float max) {
        const Widget text = card.Value(name + "Txt", TextStyle::Body).Left();
        const Widget row = card.Row();
        const Widget slider = row.Slider(name + "Slider", min, max).Flex();
        // The order of the tuple must match the std::tie calls below: text, slider, reset.
        return std::tuple(text, slider, AddButton(row, resetName, "Reset", Tone::Grey));
    };
    std::tie(cheats.resolutionTxt, cheats.resolutionSlider, cheats.resetResolution) =
        add("resolution", "resetResolution", 0.25f, 1);
    // Unlike the resolution, the render scale may go above 1, up to twice the size.
    std::tie(cheats.renderScaleTxt, cheats.renderScaleSlider, cheats.resetRenderScale) =
        add("renderScale", "resetRenderScale", 0.25f, 2);
    // The low end is 0, at which scaled time stands still.
    std::tie(cheats.timeScaleTxt, cheats.timeScaleSlider, cheats.resetTimeScale) =
        add("timeScale", "resetTimeScale", 0, 10);
    // The other two texts are left empty here. This one starts at normal speed.
    cheats.timeScaleTxt->SetText("Current TimeScale : 1.00");
    cheats.inputFieldCameraAutoRotationSpeed = card.Field("inputFieldCameraAutoRotationSpeed", "Camera turning speed");
}

}  // namespace

void AddCheatWindow(Screen& screen) {
    // The standard close button is left out because DebugPanel needs to hold its own, made below.
    // The sorting order puts the window one step above the effects, so bursts and flying coins do
    // not cover it.
    const auto window = screen.Window("DebugPanel", {.tone = Tone::Violet,
                                                     .layer = Layer::Free,
                                                     .shape = Shape::Sheet,
                                                     .hasCloseButton = false,
                                                     .prewarm = false,
                                                     .sortingOrder = order::kEffects + 1});
    window.Title().Get<engine::Label>().SetText("Cheats");
    auto& cheats = window.Add<DebugPanel>();
    cheats.debugPanel = window.Root();
    cheats.closeButton = {window.AddCross("closeButton")};

    // The opener is a child of the window's parent, not of the window, so it stays on screen while
    // the window is hidden.
    const Widget opener = window.Root().Parent().IconButton("debugButton", Tone::Violet, "emoji:🔧");
    // Being the first sibling puts it behind the others, so an open window covers it.
    opener.Anchor(engine::anchor::kBottomLeft, {26, 290}).Object().SetSiblingIndex(0);
    cheats.debugButton = opener;

    const Widget list = window.Body().List("cheats");
    AddGifts(list, cheats);
    AddActions(list, cheats);
    AddSwitches(list, cheats);
    AddDisplayControls(list, cheats);

    screen.Link(cheats.tutorialManager);
    // Both lookups are used at once, without a check for a missing result. The main menu and the
    // fireworks must therefore be on the screen before this function runs.
    cheats.gameCanvas = screen.Find<UI_MainMenu>()->GetObject().Get<engine::Canvas>();
    cheats.fireWorksParticle = screen.Find<Fireworks>()->fireWorksParticle;
    // The sea belongs to the world, which does not exist while the window is built, so it is
    // fetched at each spawn. The argument true includes inactive objects in the search.
    GameController::onWorldSpawned.Add(&cheats, [&cheats](World& world) {
        cheats.seaMaterial = world.GetObject().GetInChildren<engine::Water>(true);
    });
}

}  // namespace velmora

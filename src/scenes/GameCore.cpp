/*
 * Adds the game's controllers to the screen, then builds two windows, one for a lost connection
 * and one for quitting. Controllers are wired by storing references to one another as they are
 * added, and each window hands its panel to the component or switch that has to show it. What the
 * controllers do at run time depends on their wake order, not on the order of the calls here.
 */
#include "core/GameDataController.h"
#include "core/app/QuitGamePanel.h"
#include "core/assets/AssetLoader.h"
#include "core/network/NetworkStatus.h"
#include "core/network/No_Internet_Panel.h"
#include "core/startup/GameController.h"
#include "core/startup/SceneInitializeGameScene.h"
#include "progression/tutorial/TutorialManager.h"
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"
#include "shop/store/IAPController.h"
#include "ui/panels/UI_Switch.h"

namespace velmora {

namespace {

// Anything may use the two services as it wakes, and everything must be listening when the save is loaded.
constexpr int kWakeFirst = -1000;
constexpr int kWakeLast = 1000;

void AddControllers(Screen& screen) {
    screen.Add<GameDataController>("GameDataController").wakeOrder = kWakeFirst;
    screen.Add<AssetLoader>("AssetLoader").wakeOrder = kWakeFirst;
    screen.Add<NetworkStatus>("NetworkStatus");

    auto& controller = screen.Add<GameController>("GameController");
    // The spawned world hangs under this child of the root, apart from the controllers.
    controller.worldSpawnParentTo = screen.Root().AddChild("Park");
    controller.iapController = screen.Add<IAPController>("IAPController");
    // No TutorialManager is added here, so the field goes to the screen to be linked instead of
    // being set from an Add.
    screen.Link(controller.tutorialManager);

    auto& entry = screen.Add<SceneInitializeGameScene>("SceneInitializeGameScene");
    entry.gameController = controller;
    entry.wakeOrder = kWakeLast;
}

void BuildNoInternetWindow(Screen& screen) {
    auto window = screen.Window("No_Internet_Panel",
                                {.title = "txt_no_internet_title", .tone = Tone::Orange, .layer = Layer::Free});
    window.Add<No_Internet_Panel>().uiPanel = window.Panel();

    window.Body().Row("picture").Icon("emoji:📡", 190).Bob();
    window.Body().Text("message", "txt_no_internet_body");
    window.CloseWith(window.Body().PrimaryButton("okayButton", "txt_ok"));
}

void BuildQuitWindow(Screen& screen) {
    auto window = screen.Window("QuitGamePanel", {.title = "txt_quit_title", .layer = Layer::Top});
    // The panel goes to the screen's shared switch, whereas the no-internet window gives its panel
    // to its own component.
    screen.Switch().exitGame = window.Panel();

    window.Body().Row("picture").Icon("wheel", 210).Bob();
    window.Body().Text("message", "txt_quit_body");
    auto buttons = window.Body().Row();
    // Despite its name, btnSkip carries the caption that confirms quitting. The stay button is the
    // one that closes the window.
    window.Add<QuitGamePanel>().btnSkip = buttons.Button("btnSkip", Tone::Red, "txt_quit_confirm").Flex();
    window.CloseWith(buttons.PrimaryButton("stayButton", "txt_quit_stay").Flex());
}

}  // namespace

void AddGameCore(Screen& screen) {
    AddControllers(screen);
    BuildNoInternetWindow(screen);
    BuildQuitWindow(screen);
}

}  // namespace velmora

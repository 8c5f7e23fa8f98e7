#include "app/bot/Visit.h"
#include "app/drive/Driver.h"
#include "app/drive/Target.h"
#include "platform/ui/Button.h"
#include "rewards/ads/Fake_Ad_Panel.h"
#include "ui/panels/UI_Panel.h"

namespace velmora::bot {
namespace {

constexpr int kMostAnswers = 80;
constexpr double kLongestVideoSeconds = 60;

constexpr std::string_view kVideoButtons[] = {"watchAdsButton", "watchButton", "btnWatchAds"};
// In any window, and before its close buttons: they take what is given, or go on to it.
constexpr std::string_view kTakeButtons[] = {
    "freeButton", "btnCollect", "continueCollectButton", "continueButton", "btnContinue", "btnSkipCurrentLootBox",
};
// For a window that lists no close button, and before the back key.
constexpr std::string_view kLeaveButtons[] = {"btnClose", "closeButton", "noThanksButton", "okButton"};

// The newest window in which a finger can do anything, or else just the newest.
const UI_Panel* TopWindow() {
    const auto& open = UI_Panel::allActivePanels;
    const auto isInReach = [](const auto& window) {
        return std::ranges::any_of(window->panel->template GetAllInChildren<engine::Button>(), [](const auto* button) {
            return target::AimAt(button->GetObject()).sight == target::Sight::Touchable;
        });
    };
    const auto top = std::find_if(open.rbegin(), open.rend(), isInReach);
    return top != open.rend() ? top->Get() : open.empty() ? nullptr : open.back().Get();
}

// The windows that the player goes to, and those that its taps there are meant to bring up.
bool WasAskedFor(std::string_view window) {
    constexpr std::string_view kAskedFor[] = {
        "UpgradePanel",
        "Structure_Manager",
        "QuestPanel",
        "CoinBoosterPanel",
        "IAPPanel",
        "LootBoxInfoPanel",
        "LootBoxPanel",
        "StaffPanel",
        "StaffSpecificPanel",
        "StaffPopupPanel",
        "StaffRewardCollectPanel",
        "EmojiPanel",
        "WatchVideoPanel",
        "FloatingChestBoxPanel_Boost",
        "Double_Reward_Panel",
        "Fake_Ad_Panel",
    };
    return std::ranges::count(kAskedFor, window) > 0;
}

bool IsParkInSight() {
    return UI_Panel::allActivePanels.empty();
}

}  // namespace

void Visit::ReturnToPark() {
    for (int answers = 0; !IsParkInSight() || driver.HasQuit(); ++answers) {
        if (driver.HasQuit()) throw DriveError("the game has quit");
        if (answers == kMostAnswers) {
            throw DriveError(fmt::format("there is no way out of {}", fmt::join(driver.Windows(), ", ")));
        }
        if (Fake_Ad_Panel::isWatchingFakeAd) {
            ++report.videos;
            driver.StepUntil([] { return !Fake_Ad_Panel::isWatchingFakeAd; }, kLongestVideoSeconds);
        }
        if (const UI_Panel* window = TopWindow()) Answer(*window);
    }
    lastWindow.clear();
}

void Visit::Answer(const UI_Panel& window) {
    const std::string& name = window.GetObject().name;
    if (std::exchange(lastWindow, name) != name && !WasAskedFor(name)) ++report.popUps[name];

    const auto buttons = window.panel->GetAllInChildren<engine::Button>();
    const auto tapOneOf = [&](std::span<const std::string_view> names) {
        return std::ranges::any_of(buttons, [&](const engine::Button* button) {
            return std::ranges::count(names, button->GetObject().name) > 0 && hand.TapInPlace(button->GetObject());
        });
    };
    const auto tapClose = [&] {
        return std::ranges::any_of(window.closeButtons,
                                   [&](const auto& button) { return hand.TapInPlace(button->GetObject()); });
    };

    if (WantsVideoOf(name) && tapOneOf(kVideoButtons)) return;
    if (!tapOneOf(kTakeButtons) && !tapClose() && !tapOneOf(kLeaveButtons)) hand.Back();
}

// The chests are only ever opened on purpose. Of the rest, the player can be bothered with some.
bool Visit::WantsVideoOf(std::string_view window) const {
    if (window == "OfflinePanel") return number % 2 == 0;
    if (window == "EmojiPanel") return number % 2 == 1 && report.videos < 3;
    return window == "WatchVideoPanel" || window == "LootBoxInfoPanel";
}

bool Visit::Open(std::string_view button, std::string_view window) {
    const auto isOpen = [&] { return std::ranges::count(driver.Windows(), window) > 0; };
    // A pop-up, such as the rating prompt after a build, may have come to lie over it.
    if (isOpen() && driver.Windows().back() == window) return true;
    ReturnToPark();
    if (!Press(std::string(button))) return false;
    if (!isOpen()) NoteFault(fmt::format("{} did not open {}", button, window));
    return isOpen();
}

bool Visit::Press(const std::string& path) {
    const auto windows = driver.Windows();
    if (hand.Tap(path)) return true;
    // A window that comes up meanwhile is in the way by right.
    if (driver.Windows() == windows) {
        NoteFault(fmt::format("{} cannot be tapped, with [{}] open", path, fmt::join(windows, ", ")));
    }
    return false;
}

}  // namespace velmora::bot

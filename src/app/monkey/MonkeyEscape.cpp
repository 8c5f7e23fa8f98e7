#include <fmt/ranges.h>

#include "app/drive/Target.h"
#include "app/drive/TutorialPlay.h"
#include "app/monkey/Monkey.h"
#include "platform/audio/Audio.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/text/Strings.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Ui.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
using namespace engine;
namespace {

constexpr int kTutorialSeconds = 600;
constexpr int kAttemptsToLeave = 150;
// A window may open by itself in the middle of a check, so only a fault that stays counts.
constexpr int kChecks = 5;

constexpr Vec2 kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// What a player would try first to get out of a window, by the button's name.
constexpr std::string_view kWaysOut[] = {"close", "collect", "skipcurrent", "stay", "cancel", "ok", "free", "claim"};

bool LooksLikeAWayOut(std::string_view path) {
    const std::string name = engine::Lowered(path.substr(path.rfind('/') + 1));
    return std::ranges::any_of(kWaysOut, [&](std::string_view word) { return name.find(word) != name.npos; });
}

bool CanTap(std::string_view path) {
    const Object* object = target::Find(path);
    return object && target::AimAt(*object).sight == target::Sight::Touchable;
}

bool IsParkBare() {
    return UI_Panel::IsNoPanelOpen() && CanTap("btnUpgrade") && CanTap("btnSetting");
}

}  // namespace

void Monkey::Escape() {
    Note("look for the way back to the park");
    std::string fault;
    if (!FinishTutorial()) {
        fault = "the arrows do not finish the tutorial";
    } else {
        for (int check = 0; check < kChecks && (check == 0 || !fault.empty()); ++check) {
            fault = ReachBarePark() ? WhatDoesNotWork() : "a screen cannot be left";
        }
    }
    if (fault.empty() || driver->HasQuit()) return;
    Report(fmt::format("{} [{}]", fault, fmt::join(driver->Windows(), " ")));
    Look();
    Restart(false, 0);
}

bool Monkey::FinishTutorial() {
    for (int second = 1; TutorialManager::inTutorial; ++second) {
        if (second > kTutorialSeconds) return false;
        // A window that the monkey opened may hide the arrows.
        if (!FollowArrow(*driver) && !UI_Panel::IsNoPanelOpen()) TryToLeave(1);
        driver->Step(1);
        inspector.Inspect();
    }
    return true;
}

bool Monkey::ReachBarePark() {
    for (int attempt = 0; !IsParkBare(); ++attempt) {
        if (attempt == kAttemptsToLeave) return false;
        TryToLeave(attempt);
        driver->Step(0.6);
        inspector.Inspect();
    }
    return true;
}

// The back key and the obvious buttons in turn, and any button once those have failed for long enough to outlast a
// video.
void Monkey::TryToLeave(int attempt) {
    if (attempt % 2 == 0 && !UI_Panel::IsNoPanelOpen()) return driver->Back();

    std::vector<Target> controls = TouchableControls();
    const bool isOnlyChoice = controls.size() == 1;
    std::erase_if(controls, [&](const Target& control) {
        if (isOnlyChoice || LooksLikeAWayOut(control.path)) return false;
        return attempt < kAttemptsToLeave / 2 || control.IsQuitButton();
    });
    if (controls.empty()) return;
    const Target& control = dice.Pick(controls);
    if (attempt < kAttemptsToLeave / 10) Note("leave by " + control.path);
    Press({control.point});
}

std::string Monkey::WhatDoesNotWork() {
    if (Audio::IsPaused()) return "the sound stays paused";
    if (Time::Scale() != 1) return "time stays frozen";

    // A drag may start on a sign, or push against the edge of the map.
    const auto canPan = [this](Vec2 direction) {
        const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
        const Vec3 before = Camera::Main()->GetObject().Position();
        driver->Drag(middle + direction * middle / 3.0f, middle, 0.2);
        return Camera::Main()->GetObject().Position() != before;
    };
    if (std::ranges::none_of(kDirections, canPan)) return "the camera cannot be moved";

    if (!CanTap("btnUpgrade")) return "the HUD is covered";
    driver->Tap("btnUpgrade");
    driver->Step(0.5);
    if (std::ranges::count(driver->Windows(), "UpgradePanel") == 0) return "the HUD does not answer";
    driver->Back();
    return std::ranges::count(driver->Windows(), "UpgradePanel") == 0 ? "" : "the back key does not answer";
}

}  // namespace velmora

/*
 * Chooses and performs one random move at a time on the running game. Act draws a move by weight;
 * the move usually notes itself first, so that the log shows the windows as they were, and then
 * sends touches, drags or idle time through the driver. Moves that aim at a button share
 * TouchableControls and PickControl, whose tap counts outlive a restart of the game. Chance here
 * comes from the one `dice`, so adding, dropping or reordering a draw changes the rest of a run
 * with the same seed.
 */
#include "app/drive/Target.h"
#include "app/drive/TutorialPlay.h"
#include "app/monkey/Monkey.h"
#include "platform/host/Device.h"
#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Collider.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Ui.h"
#include "progression/tutorial/TutorialManager.h"

namespace velmora {
using namespace engine;
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

}  // namespace

// A move that finds nothing to do simply returns. The step at the end still runs, so simulated
// time goes on and the loops in Play come to their end.
void Monkey::Act() {
    struct Action {
        double weight;
        void (Monkey::*act)();
    };
    // Weights are relative and add up to 99.3, so TapControl comes up in about 46 of 100 actions
    // and QuitOrKill in about one of 500.
    static constexpr Action kActions[] = {
        {46, &Monkey::TapControl},    {6, &Monkey::TapControlRepeatedly},
        {3, &Monkey::TapTwoControls}, {2, &Monkey::HoldControl},
        {14, &Monkey::TapInPark},     {4, &Monkey::TapAnywhere},
        {4, &Monkey::FollowTutorial}, {4, &Monkey::Drag},
        {4, &Monkey::Scroll},         {1, &Monkey::Pinch},
        {0.5, &Monkey::Twist},        {5, &Monkey::PressBack},
        {0.2, &Monkey::Type},         {1.5, &Monkey::Wait},
        {1.2, &Monkey::GoAway},       {0.4, &Monkey::GoAwayMidTouch},
        {2, &Monkey::ToggleNetwork},  {0.2, &Monkey::QuitOrKill},
        {0.3, &Monkey::Draw},
    };
    (this->*dice.Pick(kActions, [](const Action& action) { return action.weight; }).act)();

    // Often the next one comes before any window has finished moving.
    driver->Step(dice.OneIn(3) ? dice.Between(0, 0.1) : dice.Between(0.1, 1));
}

std::vector<Monkey::Target> Monkey::TouchableControls() const {
    std::vector<Target> controls;
    for (const auto& [control, rect] : VisibleControls()) {
        // A control counts only if a touch at its centre would reach it, which drops one that a
        // window covers there.
        if (UiHandlerAt(rect.Center()) == control) controls.push_back({control->GetObject().Path(), rect.Center()});
    }
    // During a long stay a tap on the quit button would end the hour early. QuitOrKill keeps to
    // the same limit.
    if (Seconds() < staysUntil) std::erase_if(controls, std::mem_fn(&Target::IsQuitButton));
    return controls;
}

// What has seldom been tapped is the most tempting, which leads into every corner of the game.
std::optional<Monkey::Target> Monkey::PickControl() {
    const std::vector<Target> controls = TouchableControls();
    if (controls.empty()) return std::nullopt;
    // A control never tapped weighs 1, one tapped once 0.5, and one tapped nine times 0.1.
    // Controls with the same path share a count.
    const Target& picked = dice.Pick(controls, [this](const Target& each) { return 1.0 / (1 + tapCounts[each.path]); });
    ++tapCounts[picked.path];
    return picked;
}

// The braces fix the order of the draws, x before y; as arguments of a plain function call they
// could come in either order.
Vec2 Monkey::AnyPoint() {
    return {dice.Between(0, Screen::Width() - 1), dice.Between(0, Screen::Height() - 1)};
}

// The first draw picks an upper limit and the second a time below it, so that short absences are
// as well covered as long ones: a limit of an hour and a draw halfway give 1800 s. One result in
// five is negative, which sets the clock back.
double Monkey::AnyTimeAway() {
    static constexpr double kSpans[] = {0, 5, 5, kMinute, 10 * kMinute, kHour, 8 * kHour, 2 * kDay, 30 * kDay};
    const double seconds = dice.Between(0, dice.Pick(kSpans));
    return dice.OneIn(5) ? -seconds : seconds;
}

// All fingers go down together and come up together, each keeping its place in the list as its id.
// The frame after each phase lets the game see the press before the release is posted.
void Monkey::Press(std::initializer_list<Vec2> fingers, double seconds) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (int id = 0; const Vec2 finger : fingers) Input::PostTouch(id++, phase, finger);
        driver->StepFrames(1);
        // The exchange gives the hold time on the first pass and 0 on the second, so the wait
        // falls only between press and release.
        driver->Step(std::exchange(seconds, 0));
    }
}

void Monkey::TapControl() {
    const auto control = PickControl();
    if (!control) return;
    Note("tap " + control->path);
    Press({control->point});
}

void Monkey::TapControlRepeatedly() {
    const auto control = PickControl();
    if (!control) return;
    // Three times in four a double tap, otherwise 3 to 14 taps. The point is not looked up again,
    // so later taps hit whatever has come up there.
    const std::size_t times = dice.OneIn(4) ? 3 + dice.Below(12) : 2;
    Note(fmt::format("tap {} times {}", times, control->path));
    for (std::size_t tap = 0; tap < times; ++tap) Press({control->point});
}

void Monkey::TapTwoControls() {
    const auto first = PickControl();
    // No frame runs between the picks, so if there is a first there is also a second, and testing
    // `first` is enough. Both may be the same control.
    const auto second = PickControl();
    if (!first) return;
    Note(fmt::format("tap both {} and {}", first->path, second->path));
    Press({first->point, second->point});
}

void Monkey::HoldControl() {
    const auto control = PickControl();
    if (!control) return;
    Note("hold " + control->path);
    Press({control->point}, dice.Between(0.3, 4));
}

// Kinds are picked before things, or the many rides would crowd out the one chest.
void Monkey::TapInPark() {
    // Refs and not pointers, because the frames run below may destroy the object. With thirty
    // rides under one tag and one chest under another, the chest is picked half the time.
    std::map<std::string, std::vector<Ref<Object>>> byTag;
    for (Collider* collider : Stage::Root().GetAllInChildren<Collider>()) {
        if (collider->IsEnabled()) byTag[collider->GetObject().tag].emplace_back(collider->GetObject());
    }
    if (byTag.empty()) return;
    const Ref<Object> thing = dice.Pick(std::next(byTag.begin(), dice.Below(byTag.size()))->second);

    // A locked camera is left alone, so a thing out of sight is then not tapped.
    if (target::AimAt(*thing).sight == target::Sight::OffScreen && !TutorialManager::IsCameraLocked()) {
        target::BringIntoView(*thing);
        driver->StepFrames(2);
    }
    // Aimed afresh, since the view may have moved and the thing may be gone after those two
    // frames.
    const target::Aim aim = thing ? target::AimAt(*thing) : target::Aim{};
    if (aim.sight != target::Sight::Touchable) return;
    Note("tap " + thing->Path());
    for (std::size_t taps = 1 + dice.Below(3); taps > 0; --taps) Press({aim.point});
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap at {:.0f}, {:.0f} from the bottom left", point.x, point.y));
    Press({point});
}

void Monkey::FollowTutorial() {
    if (!TutorialManager::inTutorial) return;
    Note("follow the arrow");
    FollowArrow(*driver);
}

void Monkey::Drag() {
    Note("drag");
    // One draw per statement keeps their order fixed, and with it the drag that a seed gives.
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    driver->Drag(from, to, dice.Between(0.05, 0.8));
}

void Monkey::Scroll() {
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    const Vec2 reach{0, middle.y * (dice.OneIn(3) ? -0.4f : 0.4f)};
    Note(reach.y > 0 ? "scroll down" : "scroll up");
    driver->Drag(middle + reach, middle - reach, 0.2);
}

void Monkey::Pinch() {
    Note("pinch");
    // The exponent makes zooming in and out equally likely: the factor runs from about 0.22 to
    // 4.48, with 1 in the middle.
    driver->Pinch(static_cast<float>(std::exp(dice.Between(-1.5, 1.5))));
}

void Monkey::Twist() {
    Note("twist");
    driver->Twist(static_cast<float>(dice.Between(-180, 180)));
}

void Monkey::PressBack() {
    Note("back");
    driver->Back();
    if (dice.OneIn(4)) driver->Back();
}

void Monkey::Type() {
    static constexpr std::string_view kTexts[] = {"7", "-1", "99999999999999999999", "ñ🎡", " "};
    Note("type");
    driver->Type(dice.Pick(kTexts));
}

void Monkey::Wait() {
    Note("wait");
    driver->Step(dice.Between(2, 40));
}

void Monkey::GoAway() {
    const double seconds = AnyTimeAway();
    Note(fmt::format("away for {:.0f} s", seconds));
    inspector.ExpectNoLossFrom("going away", [&] { driver->Away(seconds); });
}

void Monkey::GoAwayMidTouch() {
    // The argument of value_or is evaluated even when a control was picked, so AnyPoint uses up
    // its two draws either way.
    const Target pressed = PickControl().value_or(Target{"the screen", AnyPoint()});
    Note("keep a finger on " + pressed.path);
    // No release is posted here, so the absence begins with the finger still down.
    Input::PostTouch(0, TouchPhase::Began, pressed.point);
    driver->Step(dice.Between(0, 1));
    GoAway();
}

// The network comes back sooner than it drops.
void Monkey::ToggleNetwork() {
    // While online, three calls in four do nothing; while offline, each call reconnects.
    if (Device::IsOnline() && !dice.OneIn(4)) return;
    Note(Device::IsOnline() ? "go offline" : "go online");
    driver->SetOnline(!Device::IsOnline());
}

void Monkey::QuitOrKill() {
    if (Seconds() < staysUntil) return;
    // Drawn in its own statement, so that it comes before the draws of AnyTimeAway.
    const bool isKilled = dice.OneIn(2);
    Restart(isKilled, AnyTimeAway());
}

void Monkey::Draw() {
    if (!draws) return;
    Note("draw");
    driver->Draw(1);
}

}  // namespace velmora

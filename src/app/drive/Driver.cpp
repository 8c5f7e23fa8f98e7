/*
 * Plays the game frame by frame without a window, turning each request into posted input, a clock
 * change or a number of frames. Gestures post one touch per finger and let a frame pass through
 * StepOnce, which also notices that the game has quit. Points arrive in screenshot pixels, y down,
 * and are flipped to y up before they are posted; rectangles are flipped the other way when
 * reported. Requests that name an object get it from target::Find, and those that cannot be met
 * end in a DriveError.
 */
#include "app/drive/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "app/drive/Target.h"
#include "core/Data.h"
#include "core/loading/LoadingController.h"
#include "core/save/PlayerSave.h"
#include "guests/visitors/Visitor.h"
#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
using namespace engine;
namespace {

constexpr std::uint64_t kDefaultSeed = 1;
constexpr double kBootLimitSeconds = 60;
constexpr double kTwoFingerSeconds = 0.5;
// How far each of two fingers is from the middle at their widest, as a share of the screen's shorter side.
constexpr float kFingerReach = 0.25f;

// Values that the caller gave are kept. A missing start time is read only after the clock has been
// told to follow the system.
Options WithSimulatedWorld(Options options) {
    Clock::FollowSystem();
    options.now = options.now.value_or(Clock::UnixNow());
    options.seed = options.seed.value_or(kDefaultSeed);
    return options;
}

// Rounds to the nearest frame, so less than half a frame gives 0. Step and Gesture raise that to 1
// where a frame has to pass.
long FramesIn(double seconds) {
    return std::lround(seconds * WindowlessHost::kFramesPerSecond);
}

// The flip undoes itself, so it serves both directions: on a screen 1000 high, y 100 becomes 900,
// and 900 becomes 100 again.
Vec2 FlipY(Vec2 point) {
    return {point.x, static_cast<float>(Screen::Height()) - point.y};
}

Vec2 OnScreen(Vec2 screenshotPoint) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(screenshotPoint)) {
        throw DriveError(fmt::format("({}, {}) is off the {}x{} screen", screenshotPoint.x, screenshotPoint.y,
                                     Screen::Width(), Screen::Height()));
    }
    return FlipY(screenshotPoint);
}

Vec2 TouchPointOf(const Object& object) {
    const target::Aim aim = target::AimAt(object);
    switch (aim.sight) {
        case target::Sight::Touchable: return aim.point;
        case target::Sight::Covered:
            throw DriveError(aim.cover ? fmt::format("{} is covered by {}", object.Path(), aim.cover->Path())
                                       : fmt::format("{} takes no touches", object.Path()));
        case target::Sight::OffScreen: throw DriveError(fmt::format("{} is hidden or off screen", object.Path()));
        // An active object gets here when it has no active collider or there is no main camera,
        // hence the two wordings below.
        case target::Sight::Hidden: break;
    }
    throw DriveError(fmt::format("{} {}", object.Path(), object.IsActive() ? "has nothing to tap" : "is hidden"));
}

Driver::Widget Describe(const Object& object, std::string text, const Rect& rect) {
    // The top edge is max.y while y points up. On a screen 1000 high, a rectangle from y 200 to
    // 300 is reported at y 700 with height 100.
    const Vec2 topLeft = FlipY({rect.min.x, rect.max.y});
    return {object.Path(), std::move(text), glm::round(glm::vec4(topLeft, rect.Size()))};
}

}  // namespace

// errorsAtStart is declared before app and so is set first, which makes errors logged while the
// app is being built count towards this driver's total.
Driver::Driver(const Options& options) : errorsAtStart(Log::ErrorCount()), app(WithSimulatedWorld(options)) {
    LoadingController::onLoadingCompleted.Add(static_cast<Referable*>(this), [this] { isLoaded = true; });
}

// False means that no frame passed. The frame in which the game asks to quit still returns true,
// and the host is shut down straight after it.
bool Driver::StepOnce() {
    if (HasQuit()) return false;
    host.Step();
    if (HasQuit()) host.Quit();
    return true;
}

void Driver::Boot() {
    // The cheat panel can send a running game back to the loading screen.
    const auto isDone = [this] { return isLoaded && !Stage::Root().GetInChildren<LoadingController>(); };
    // isLoaded stays true once set, so the search for a LoadingController is what notices a return
    // to loading. The limit counts simulated frames, not real time.
    if (!StepUntil(isDone, kBootLimitSeconds)) {
        throw DriveError(fmt::format("loading did not complete within {} seconds", kBootLimitSeconds));
    }
}

void Driver::Step(double seconds) {
    StepFrames(seconds > 0 ? std::max(FramesIn(seconds), 1L) : 0);
}

void Driver::StepFrames(long count) {
    while (count > 0 && StepOnce()) --count;
}

bool Driver::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested once more after the last frame: a limit of 2 frames gives up to
    // three tests, and a limit of 0 gives one test and no frame.
    for (long framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0 || !StepOnce()) return false;
    }
    return true;
}

// The wall clock jumps between pause and resume without any frames for the time away, unlike in
// Step. The frame afterwards lets the game respond to the return.
void Driver::Away(double seconds) {
    host.Pause();
    Clock::Advance(seconds);
    host.Resume();
    StepFrames(1);
}

// Takes one frame for the press, at least one for movement, one for the release and one more,
// unless the game quits on the way.
void Driver::Gesture(const std::vector<Stroke>& fingers, double seconds) {
    const auto frame = [&](TouchPhase phase, float progress) {
        // All fingers are posted before the frame runs, so they move together. A finger's id is
        // its place in the list and must stay the same from press to release.
        for (int id = 0; const Stroke& finger : fingers) Input::PostTouch(id++, phase, finger(progress));
        StepOnce();
    };
    frame(TouchPhase::Began, 0);
    const long moves = std::max(FramesIn(seconds), 1L);
    // Progress reaches 1 on the last move, so lifting adds no movement: four moves go to 0.25,
    // 0.5, 0.75 and 1.
    for (long move = 1; move <= moves && !HasQuit(); ++move) {
        frame(TouchPhase::Moved, static_cast<float>(move) / static_cast<float>(moves));
    }
    frame(TouchPhase::Ended, 1);
    StepOnce();
}

// The fingers mirror each other about the middle, and an offset of length 1 is the full reach. On
// a 1080x1920 screen the reach is 270, so offset (1, 0) puts them at x 270 and 810.
void Driver::TwoFingerGesture(const Stroke& offsetFromMiddle) {
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    const float reach = kFingerReach * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    Gesture({[&](float t) { return middle - reach * offsetFromMiddle(t); },
             [&](float t) { return middle + reach * offsetFromMiddle(t); }},
            kTwoFingerSeconds);
}

void Driver::Hold(std::string_view path, double seconds) {
    // The point is worked out once, before the press, so the finger does not follow an object that
    // moves. It is already y up and needs no flip.
    Gesture({[point = TouchPointOf(Find(path))](float) { return point; }}, seconds);
}

void Driver::Touch(Vec2 point) {
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    // Only the start has to be on the screen; a drag may end beyond the edge. The check runs
    // before any touch is posted.
    Gesture({[from = OnScreen(from), to = FlipY(to)](float t) { return from + (to - from) * t; }}, seconds);
}

void Driver::Pinch(float factor) {
    if (factor <= 0) throw DriveError("a pinch factor is above 0");
    // Keeps the wider end of the pinch at 1. Factor 2 goes from 0.5 to 1, and factor 0.5 goes from
    // 1 to 0.5.
    const float start = std::min(1 / factor, 1.0f);
    TwoFingerGesture([=](float t) { return Vec2(std::lerp(start, start * factor, t), 0); });
}

void Driver::Twist(float degrees) {
    const float angle = glm::radians(degrees);
    // With y up, a growing angle turns counter-clockwise: at 90 degrees the right finger ends
    // above the middle and the left one below it.
    TwoFingerGesture([=](float t) { return Vec2(std::cos(angle * t), std::sin(angle * t)); });
}

void Driver::Back() {
    // Press and release get a frame each, so the game can see the key down before it comes up.
    for (const bool isDown : {true, false}) {
        Input::PostKey(Key::Back, isDown);
        StepOnce();
    }
}

void Driver::Type(std::string_view text) {
    Input::PostText(text);
    StepOnce();
}

void Driver::Reveal(std::string_view path) {
    const Ref<Object> object = Find(path);
    if (!object->IsActive()) throw DriveError(fmt::format("{} is hidden", object->Path()));
    target::BringIntoView(*object);
    StepFrames(2);
    // The game runs during the two frames and may remove the object, so the reference is tested
    // again. Being covered is no failure here.
    if (object && target::AimAt(*object).sight == target::Sight::OffScreen) {
        throw DriveError(fmt::format("{} cannot be brought on screen", object->Path()));
    }
}

void Driver::SetOnline(bool isOnline) {
    Device::reachability = isOnline ? Reachability::LocalNetwork : Reachability::NotReachable;
}

Object& Driver::Find(std::string_view path) const {
    Object* object = target::Find(path);
    if (!object) throw DriveError(fmt::format("no object matches \"{}\"", path));
    return *object;
}

std::vector<std::string> Driver::Windows() const {
    std::vector<std::string> names;
    for (const auto& panel : UI_Panel::allActivePanels) {
        if (panel) names.push_back(panel->GetObject().name);
    }
    return names;
}

std::map<std::string, glm::ivec4> Driver::Frames() const {
    std::map<std::string, glm::ivec4> frames;
    for (const auto& panel : UI_Panel::allActivePanels) {
        if (!panel || !panel->panel || !panel->panel->IsActive()) continue;
        // A child called "frame" gives the rectangle when there is one, else the panel's root
        // does. Results are keyed by window name, so of two windows with one name the later is
        // kept.
        const Object* frame = panel->panel->FindChild("frame");
        const UiRect* rect = UiRect::Of(frame ? *frame : *panel->panel);
        if (rect) frames[panel->GetObject().name] = Describe(*panel->panel, {}, rect->ScreenRect()).rect;
    }
    return frames;
}

std::vector<Driver::Widget> Driver::Texts() const {
    std::vector<Widget> texts;
    for (const auto& [label, rect] : VisibleLabels())
        texts.push_back(Describe(label->GetObject(), label->PlainText(), rect));
    return texts;
}

std::vector<Driver::Widget> Driver::Buttons() const {
    const auto labels = VisibleLabels();
    std::vector<Widget> buttons;
    for (const auto& [control, rect] : VisibleControls()) {
        std::string caption;
        // Labels anywhere below the control are joined by spaces, so "Buy" and "50" become "Buy
        // 50". A control without visible labels keeps an empty caption.
        for (const auto& label : labels) {
            if (!label.widget->GetObject().IsWithin(control->GetObject())) continue;
            caption += (caption.empty() ? "" : " ") + label.widget->PlainText();
        }
        buttons.push_back(Describe(control->GetObject(), std::move(caption), rect));
    }
    return buttons;
}

std::string Driver::SaveText() const {
    return Save().Document();
}

Driver::Stats Driver::GetStats() const {
    const auto drawn = host.LastDraw();
    const auto guests = std::ranges::count_if(Stage::Root().GetAllInChildren<Visitor>(), &Visitor::isActive);
    return {.guests = static_cast<int>(guests),
            .objects = Object::Count(),
            .routines = Scheduler::RunningCount(),
            .handlers = EventBase::LiveHandlerCount(),
            .errors = Log::ErrorCount() - errorsAtStart,
            .triangles = drawn.triangles,
            .drawCalls = drawn.drawCalls};
}

void Driver::Shot(const std::filesystem::path& file) {
    host.SaveShot(file);
}

double Driver::Draw(int frames, engine::Layers layers) {
    using Stopwatch = std::chrono::steady_clock;
    if (frames < 1) throw DriveError("draw needs at least one frame");

    std::vector<double> times;
    // At least one frame is timed before a quit can end the loop, so the list is never empty when
    // the median is taken.
    do {
        const auto start = Stopwatch::now();
        host.StepAndDraw(layers);
        times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    } while (std::ssize(times) < frames && !HasQuit());
    std::ranges::sort(times);
    // Of five times this is the third, and of four the slower of the middle two. A single slow
    // frame hardly shifts it, as it would a mean.
    return times[times.size() / 2];
}

}  // namespace velmora

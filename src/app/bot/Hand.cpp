#include "app/bot/Hand.h"

#include "app/drive/Driver.h"
#include "app/drive/Target.h"
#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"

namespace velmora::bot {
using namespace engine;
namespace {

constexpr double kNewTapSeconds = 0.7;
constexpr double kRepeatedTapSeconds = 0.2;
constexpr int kSlideFrames = 12;
constexpr int kRestFrames = 12;
constexpr int kMostSlides = 24;
// The longest slide, as a share of the view.
constexpr float kSlideReach = 0.6f;
// In pixels. Anything shorter would be taken for a tap.
constexpr float kShortestSlide = 40;
constexpr float kShownEnough = 0.9f;
// In park units: far enough to fill a slide, near enough to stay in front of the camera.
constexpr float kLookAhead = 25;

// Where the place is on the screen or, when it is far away, a point in its direction.
Vec2 SeenAt(Vec3 place) {
    const Object& eye = Camera::Main()->GetObject();
    const Vec3 middle = eye.Position() + eye.Forward() * ((place.y - eye.Position().y) / eye.Forward().y);
    const float distance = glm::distance(place, middle);
    if (distance > kLookAhead) place = glm::mix(middle, place, kLookAhead / distance);
    return Vec2(Camera::Main()->WorldToScreen(place));
}

// Nobody aims at the sliver of a button that shows at the edge of a list.
bool IsCutOff(const Object& object) {
    if (!object.GetInParents<ScrollList>()) return false;
    const auto shown = VisibleRect(object);
    return !shown || shown->Size().y < kShownEnough * UiRect::Of(object)->ScreenRect().Size().y;
}

// The stroke that brings the object nearer to the middle of its list, or of the screen. None for a fixed widget.
std::optional<std::pair<Vec2, Vec2>> SlideTowards(const Object& object) {
    Rect view{{0, 0}, Screen::Size()};
    Vec2 way;
    if (target::IsInPark(object)) {
        way = view.Center() - SeenAt(object.Position());
    } else if (const auto* list = object.GetInParents<ScrollList>()) {
        view = UiRect::Of(list->GetObject())->ScreenRect();
        way = {0, view.Center().y - object.Position().y};
    } else {
        return std::nullopt;
    }
    if (glm::length(way) < kShortestSlide) return std::nullopt;

    const Vec2 slides = glm::abs(way) / (kSlideReach * view.Size());
    const Vec2 half = way / std::max({slides.x, slides.y, 1.0f}) / 2.0f;
    return std::pair(view.Center() - half, view.Center() + half);
}

}  // namespace

bool Hand::Tap(std::string_view path) {
    return Tap(target::Find(path));
}

bool Hand::Tap(Ref<Object> object) {
    return Reach(object) && TapInPlace(*object);
}

bool Hand::TapInPlace(const Object& object) {
    const target::Aim aim = target::AimAt(object);
    if (aim.sight != target::Sight::Touchable) return false;

    driver.Touch({aim.point.x, static_cast<float>(Screen::Height()) - aim.point.y});
    const bool isRepeat = glm::distance(std::exchange(lastPoint, aim.point), aim.point) < kShortestSlide;
    driver.Step(isRepeat ? kRepeatedTapSeconds : kNewTapSeconds);
    return true;
}

void Hand::Back() {
    driver.Back();
    driver.Step(kNewTapSeconds);
}

bool Hand::Reach(Ref<Object> object) {
    const auto windows = driver.Windows();
    for (int slides = 0; object && slides <= kMostSlides && driver.Windows() == windows; ++slides) {
        const target::Sight sight = target::AimAt(*object).sight;
        const bool isTouchable = sight == target::Sight::Touchable;
        if (isTouchable && !IsCutOff(*object)) return true;
        const auto slide = SlideTowards(*object);
        if (sight == target::Sight::Hidden || !slide) return isTouchable;
        Slide(slide->first, slide->second);
    }
    return false;
}

void Hand::Slide(Vec2 from, Vec2 to) {
    const auto touch = [&](TouchPhase phase, float progress) {
        Input::PostTouch(0, phase, glm::mix(from, to, progress));
        driver.StepFrames(1);
    };
    touch(TouchPhase::Began, 0);
    for (int frame = 1; frame <= kSlideFrames + kRestFrames; ++frame) {
        touch(TouchPhase::Moved, std::min(static_cast<float>(frame) / kSlideFrames, 1.0f));
    }
    touch(TouchPhase::Ended, 1);
    driver.StepFrames(2);
}

}  // namespace velmora::bot

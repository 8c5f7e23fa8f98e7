/*
 * Answers what shows on the screen and what a touch would reach. Each question takes a fresh
 * survey of the UI, so answers follow the current state but cost a full walk. Hit tests read the
 * survey from its end, where the topmost elements are, while the lists of labels and controls keep
 * its back-to-front order. TouchablePoint joins the two: it finds the visible rectangle, then
 * tries points in it against the same survey.
 */
#include "platform/ui/Ui.h"

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Survey.h"

namespace engine {
namespace {

using Survey = std::vector<ShownElement>;

// Where to try a partly covered rectangle, as shares of its sides.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.08f, 0.92f};

Object* HitAt(const Survey& survey, Vec2 point) {
    // The survey runs back to front, so the first match from its end is the topmost.
    const auto hit = std::find_if(survey.rbegin(), survey.rend(),
                                  [&](const ShownElement& element) { return element.StopsTouchAt(point); });
    return hit == survey.rend() ? nullptr : &hit->rect->GetObject();
}

PointerHandler* NearestHandler(const Object* object) {
    const std::vector<PointerHandler*> handlers = PointerRouter::HandlersAbove(object);
    return handlers.empty() ? nullptr : handlers.front();
}

// A folder, or a rectangle with no size, shows wherever its descendants do.
std::optional<Rect> VisibleRectIn(const Survey& survey, const Object& object) {
    const UiRect* own = UiRect::Of(object);
    const bool hasArea = own && !own->LocalRect().IsEmpty();
    std::optional<Rect> found;
    for (const ShownElement& element : survey) {
        // An object with an area of its own is judged by that alone, even if its children reach
        // beyond it.
        if (hasArea ? element.rect != own : !element.rect->GetObject().IsWithin(object)) continue;
        const Rect part = element.VisibleRect();
        // An empty part would still stretch the union towards its corner.
        if (part.IsEmpty()) continue;
        // Parts (0, 0) to (10, 10) and (20, 5) to (30, 15) join into (0, 0) to (30, 15), gaps
        // included.
        found = found ? Rect{glm::min(found->min, part.min), glm::max(found->max, part.max)} : part;
    }
    return found;
}

// Derived classes pass too, so a Toggle counts as a Button.
bool IsControl(const PointerHandler* handler) {
    return dynamic_cast<const Button*>(handler) || dynamic_cast<const Slider*>(handler) ||
           dynamic_cast<const InputField*>(handler);
}

}  // namespace

Object* UiHitAt(Vec2 point) {
    return HitAt(SurveyUi(), point);
}

PointerHandler* UiHandlerAt(Vec2 point) {
    return NearestHandler(UiHitAt(point));
}

std::optional<Rect> VisibleRect(const Object& object) {
    return VisibleRectIn(SurveyUi(), object);
}

std::optional<Vec2> TouchablePoint(const Object& object) {
    const Survey survey = SurveyUi();
    const std::optional<Rect> rect = VisibleRectIn(survey, object);
    if (!rect) return std::nullopt;

    // A point that goes to the object's own control is better than one that goes to a button lying inside it.
    const PointerHandler* control = NearestHandler(&object);
    const bool isControl = control && &control->GetObject() == &object;
    std::optional<Vec2> secondBest;
    // Tries the centre first and the edges last: across a rectangle from 200 to 300 the order is
    // 250, 225, 275, 208, 292.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = rect->min + rect->Size() * Vec2(x, y);
            const Object* hit = HitAt(survey, point);
            if (!hit) continue;
            // For a label inside a button the hit may lie outside the label's own subtree and
            // still reach the button that it belongs to.
            const bool reachesControl = control && NearestHandler(hit) == control;
            if (reachesControl || (hit->IsWithin(object) && !isControl)) return point;
            // Reached when the object is itself a control but something inside it takes the touch;
            // the first such point is kept in case no better one turns up.
            if (hit->IsWithin(object) && !secondBest) secondBest = point;
        }
    }
    return secondBest;
}

bool RevealInLists(Object& object) {
    bool found = false;
    // Goes from the innermost list outwards, and lays out once after the last has scrolled.
    for (Object* above = object.Parent(); above; above = above->Parent()) {
        if (auto* list = above->Get<ScrollList>()) {
            list->ScrollTo(object);
            found = true;
        }
    }
    if (found) LayoutNow(object);
    return found;
}

std::vector<Visible<Label>> VisibleLabels() {
    std::vector<Visible<Label>> labels;
    for (const ShownElement& element : SurveyUi()) {
        // The cast also gives null for an element without a graphic.
        auto* label = dynamic_cast<Label*>(element.rect->Parts().graphic);
        if (!label || !label->IsEnabled() || label->color.a <= 0 || element.VisibleRect().IsEmpty()) continue;
        if (!label->Text().empty()) labels.push_back({label, element.VisibleRect()});
    }
    return labels;
}

std::vector<Visible<PointerHandler>> VisibleControls() {
    std::vector<Visible<PointerHandler>> controls;
    for (const ShownElement& element : SurveyUi()) {
        if (element.VisibleRect().IsEmpty()) continue;
        for (PointerHandler* handler : element.rect->Parts().handlers) {
            // A handler that is enabled but not interactable is listed as well.
            if (handler->IsEnabled() && IsControl(handler)) controls.push_back({handler, element.VisibleRect()});
        }
    }
    return controls;
}

}  // namespace engine

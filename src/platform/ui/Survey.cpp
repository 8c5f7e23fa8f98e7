/*
 * Flattens the object trees under the root canvases into one list, ordered for drawing.
 * RootsBackToFront orders the roots, Surveyor walks each tree depth first, and SurveyUi then sorts
 * the result by sorting order. Placement, clip, alpha, order and flags travel down the walk by
 * value, so a change made at one object reaches its descendants and not its siblings. Both sorts
 * are stable, so that the order of the walk settles ties.
 */
#include "platform/ui/Survey.h"

#include <algorithm>

#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollList.h"

namespace engine {
namespace {

constexpr float kFaintestAlpha = 0.004f;
constexpr float kWorldCanvasReach = 0.5f;  // in screen widths: a world canvas further off screen cannot show
constexpr Placement kNowhere{{0, 0}, {0, 0}, {0, 0}};

Rect WholeScreen() {
    return {{0, 0}, Screen::Size()};
}

bool IsWorldCanvas(const UiRect* rect) {
    return rect && rect->Parts().canvas && rect->Parts().canvas->space == Canvas::Space::World;
}

// The axes are the turned right and up directions with z dropped, each as long as its scale: a
// counterclockwise quarter turn at scale (2, 1) gives the axes (0, 2) and (-1, 0).
Placement LocalPlacement(const Object& object) {
    const Quat turn = object.LocalRotation();
    const Vec3 scale = object.LocalScale();
    return {object.LocalPosition(), Vec2(turn * kRight) * scale.x, Vec2(turn * kUp) * scale.y};
}

// A world canvas is small enough to be drawn without perspective of its own.
Placement ProjectedPlacement(const Canvas& canvas) {
    const Camera* camera = Camera::Main();
    if (!camera) return kNowhere;
    const Object& object = canvas.GetObject();
    const Vec3 origin = camera->WorldToScreen(object.Position());
    if (origin.z <= camera->nearPlane) return kNowhere;

    const Quat turn = canvas.faceCamera ? camera->GetObject().Rotation() : object.Rotation();
    // Projects one unit along the axis and takes that as the measure for the whole canvas; the
    // object's scale is applied afterwards.
    const auto project = [&](Vec3 axis) {
        return Vec2(camera->WorldToScreen(object.Position() + turn * axis) - origin);
    };
    const float grown = Canvas::WorldScale();
    return {origin, project(kRight) * object.Scale().x * grown, project(kUp) * object.Scale().y * grown};
}

class Surveyor {
public:
    std::vector<ShownElement> elements;

    void AddRoot(Canvas& canvas) {
        ShownElement root{.rect = UiRect::Of(canvas.GetObject()), .clip = WholeScreen(), .order = canvas.sortingOrder};
        if (canvas.space == Canvas::Space::World) {
            root.placement = ProjectedPlacement(canvas);
            if (!MayShowWorldCanvas(root.placement)) return;
            root.inWorld = true;
            // The walk reads the rectangles that layout settles, so layout comes first; a canvas
            // out of view has already returned.
            canvas.LayOut();
        } else {
            root.placement = ScreenPlacement(canvas.GetObject());
        }
        Add(canvas.GetObject(), root);
    }

private:
    void Add(const Object& object, ShownElement element) {
        if (const Group* group = element.rect ? element.rect->Parts().group : object.Get<Group>();
            group && group->IsEnabled()) {
            // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25, and an inner group cannot
            // turn input back on.
            element.alpha *= group->alpha;
            element.takesInput &= group->blocksInput;
        }
        if (element.rect && !AddRectangle(element)) return;

        const Placement placement = element.placement;
        for (const ObjectPtr& child : object.Children()) {
            if (!child->IsActiveSelf()) continue;
            element.rect = UiRect::Of(*child);
            // The camera places a world canvas, not the parent it hangs under, so it takes no part
            // in this tree.
            if (IsWorldCanvas(element.rect)) continue;
            element.placement = placement.Then(LocalPlacement(*child));
            Add(*child, element);
        }
    }

    // Leaves in `element` what its children inherit, and returns whether they show.
    bool AddRectangle(ShownElement& element) {
        const UiParts& parts = element.rect->Parts();
        if (const Canvas* canvas = parts.canvas) {
            if (!canvas->IsEnabled()) return false;
            element.takesInput &= canvas->receivesInput;
            if (canvas->overrideSorting) {
                // An overriding canvas starts afresh: it leaves its parent's place in the order
                // and the clip of whatever encloses it.
                element.order = canvas->sortingOrder;
                element.clip = WholeScreen();
            }
        }
        for (const PointerHandler* handler : parts.handlers) {
            const auto* button = handler->interactable ? nullptr : dynamic_cast<const Button*>(handler);
            element.grey |= button && button->greyWhenDisabled;
        }
        // Recorded before the clip narrows: a list or mask is itself cut by what lies above it,
        // and its own rectangle cuts just its descendants. A turned one cuts by its upright screen
        // bounds.
        elements.push_back(element);
        if (parts.scrollList || (parts.clip && parts.clip->IsEnabled())) {
            element.clip = element.clip.Intersection(element.placement.Bounds(element.rect->LocalRect()));
        }
        return true;
    }
};

std::vector<Canvas*> RootsBackToFront() {
    std::vector<std::pair<float, Canvas*>> byDepth;
    const Camera* camera = Camera::Main();
    // Markers over the park go with it when a screen hides it, and paint none of their pictures behind it.
    const bool isWorldHidden = Canvas::IsWorldHidden();
    Canvas::all.ForEach([&](Canvas& canvas) {
        if (!canvas.IsRoot() || (isWorldHidden && canvas.space == Canvas::Space::World)) return;
        const bool inWorld = camera && canvas.space == Canvas::Space::World;
        byDepth.emplace_back(inWorld ? camera->WorldToScreen(canvas.GetObject().Position()).z : 0, &canvas);
    });
    // Farthest first: depths 30, 0 and 12 come out as 30, 12, 0. Screen canvases count as 0, so
    // they follow world canvases that lie in front of the camera.
    std::ranges::stable_sort(byDepth, std::greater{}, [](const auto& entry) { return entry.first; });

    std::vector<Canvas*> roots;
    roots.reserve(byDepth.size());
    for (const auto& entry : byDepth) roots.push_back(entry.second);
    return roots;
}

}  // namespace

Rect ShownElement::VisibleRect() const {
    return alpha < kFaintestAlpha ? Rect{} : placement.Bounds(rect->LocalRect()).Intersection(clip);
}

bool ShownElement::StopsTouchAt(Vec2 point) const {
    // A flat placement has no inverse, so it is refused before Unapply. Alpha plays no part here,
    // and in the world a graphic without an enabled handler lets the touch through.
    if (!takesInput || placement.IsFlat() || !clip.Contains(point)) return false;
    const UiParts& parts = rect->Parts();
    const bool isSolid = !inWorld && parts.graphic && parts.graphic->IsEnabled() && parts.graphic->blocksInput;
    return (isSolid || std::ranges::any_of(parts.handlers, &Component::IsEnabled)) && !rect->LocalRect().IsEmpty() &&
           rect->LocalRect().Contains(placement.Unapply(point));
}

std::vector<ShownElement> SurveyUi() {
    Surveyor surveyor;
    for (Canvas* root : RootsBackToFront()) surveyor.AddRoot(*root);
    std::ranges::stable_sort(surveyor.elements, {}, [](const ShownElement& element) {
        // Screen canvases of negative order lie behind the world ones, the rest in front: screen
        // -1, world 5 and screen 0 sort as (-1, -1), (0, 5), (1, 0).
        const int band = element.inWorld ? 0 : element.order < 0 ? -1 : 1;
        return std::pair(band, element.order);
    });
    return std::move(surveyor.elements);
}

DrawPlace DrawPlaceOf(const Object& object) {
    DrawPlace place;
    // Climbs to the nearest canvas that sorts for itself, then reverses the indices so that they
    // run from the top down. Paths compare like words: {2} comes before {2, 0}, and that before
    // {3}, so a parent lies under its children.
    for (const Object* at = &object; at; at = at->Parent()) {
        const UiRect* rect = UiRect::Of(*at);
        if (const Canvas* canvas = rect ? rect->Parts().canvas : nullptr;
            canvas && (canvas->overrideSorting || canvas->IsRoot())) {
            place.order = canvas->sortingOrder;
            break;
        }
        place.path.push_back(at->SiblingIndex());
    }
    std::ranges::reverse(place.path);
    return place;
}

bool MayShowWorldCanvas(const Placement& placement) {
    const Rect near = WholeScreen().Grown(kWorldCanvasReach * static_cast<float>(Screen::Width()));
    return !placement.IsFlat() && near.Contains(placement.origin);
}

Placement ScreenPlacement(const Object& object) {
    // A world canvas ends the climb, since its projection is already a place on the screen.
    if (const UiRect* rect = UiRect::Of(object); IsWorldCanvas(rect)) return ProjectedPlacement(*rect->Parts().canvas);
    return (object.Parent() ? ScreenPlacement(*object.Parent()) : Placement{}).Then(LocalPlacement(object));
}

}  // namespace engine

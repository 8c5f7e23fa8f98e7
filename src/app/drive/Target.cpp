/*
 * Looks objects up by path and works out where a finger could reach them. AimAt asks the UI about
 * objects on a canvas, and for the rest projects spots of a collider through the main camera and
 * tests what lies in front. Find ranks its matches by that same aim, so both depend on Sight
 * running from worst to best. BringIntoView only moves lists or the camera, and the caller has to
 * aim again afterwards.
 */
#include "app/drive/Target.h"

#include <algorithm>

#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Ui.h"

namespace velmora::target {
using namespace engine;
namespace {

constexpr std::string_view kRideTapTag = "Boost";

// The places to try within a collider, as shares of its size: the middle first.
constexpr Vec3 kAimSpots[] = {{0, 0, 0},          {0, 0.3f, 0},       {0, -0.3f, 0},      {0.25f, 0, 0.25f},
                              {-0.25f, 0, 0.25f}, {0.25f, 0, -0.25f}, {-0.25f, 0, -0.25f}};

struct Match {
    Object* object;
    int depth;
};

// An object that does not match hands the whole path on to its children, which is how levels may
// be left out. For "Shop/Buy" on Shop, Panel, Buy, the first strips "Shop/", Panel passes "Buy"
// on, and Buy is recorded at depth 2.
void Collect(Object& object, std::string_view path, int depth, std::vector<Match>& matches) {
    const auto slash = path.find('/');
    if (object.name == path.substr(0, slash)) {
        if (slash == std::string_view::npos) {
            matches.push_back({&object, depth});
        } else {
            path.remove_prefix(slash + 1);
        }
    }
    for (const auto& child : object.Children()) Collect(*child, path, depth + 1, matches);
}

bool IsUi(const Object& object) {
    // A collider of its own makes even an object on a canvas count as a thing in the park.
    return object.GetInParents<Canvas>() && !object.Get<Collider>();
}

const Collider* TapColliderOf(const Object& object) {
    auto colliders = object.GetAllInChildren<Collider>();
    // Inactive colliders go first, so an object whose own collider is off falls back to one below
    // it. Among equal ranks the first found wins.
    std::erase_if(colliders, [](const Collider* collider) { return !collider->IsActiveAndEnabled(); });
    const auto rank = [&](const Collider* collider) {
        const Object& holder = collider->GetObject();
        return &holder == &object ? 0 : holder.tag == kRideTapTag ? 1 : 2;
    };
    return colliders.empty() ? nullptr : std::ranges::min(colliders, {}, rank);
}

Aim AimAtUi(const Object& object) {
    if (const auto point = TouchablePoint(object)) return {Sight::Touchable, *point};
    // The cover may be empty here, when something is visible but nothing at its center takes
    // touches.
    if (const auto rect = VisibleRect(object)) return {.sight = Sight::Covered, .cover = UiHitAt(rect->Center())};
    return {object.IsActive() ? Sight::OffScreen : Sight::Hidden};
}

// Touches reach the park through a pointer area that lies under the rest of the UI.
Object* UiOverParkAt(Vec2 point) {
    Object* hit = UiHitAt(point);
    return hit && !hit->Get<PointerArea>() ? hit : nullptr;
}

// A tap spot of the same kind that lies nearer the camera takes the tap.
Object* RivalAt(Vec2 point, const Object& holder) {
    for (const RaycastHit& hit : RaycastAll(Camera::Main()->ScreenToRay(point))) {
        // Hits listed before the holder count as lying in front of it. Those with another tag are
        // passed over and do not block the tap.
        if (hit.object == &holder) break;
        if (hit.object->tag == holder.tag) return hit.object.Get();
    }
    return nullptr;
}

Aim AimAtSpot(const Collider& collider, Vec3 spot) {
    const Object& holder = collider.GetObject();
    const Vec3 seen = Camera::Main()->WorldToScreen(holder.ToWorld(collider.center + spot * collider.size));
    const Vec2 point(seen);
    // A point behind the camera can still project into the screen's rectangle, so depth is tested
    // as well.
    if (seen.z <= 0 || !Rect{{0, 0}, Screen::Size()}.Contains(point)) return {Sight::OffScreen};

    Object* cover = UiOverParkAt(point);
    // A button that stands in the park is part of what it labels.
    if (!cover || (cover->IsWithin(holder) && UiHandlerAt(point))) cover = RivalAt(point, holder);
    return {cover ? Sight::Covered : Sight::Touchable, point, cover};
}

Aim AimAtPark(const Object& object) {
    const Collider* collider = TapColliderOf(object);
    if (!collider || !Camera::Main()) return {};

    Aim best;
    for (const Vec3 spot : kAimSpots) {
        // Only a strictly better sight replaces the best so far, so the middle wins when several
        // spots are equally good.
        if (Aim aim = AimAtSpot(*collider, spot); aim.sight > best.sight) best = aim;
    }
    return best;
}

// Slides the camera's pivot, level with the ground, until the point is in the middle of the view.
void CenterCameraOn(Vec3 point) {
    if (!Camera::Main()) return;
    Object& eye = Camera::Main()->GetObject();
    const Vec3 forward = eye.Forward();
    // A level or rising view never meets the ground ahead, and the division below needs a slope
    // that is not 0.
    if (forward.y >= 0) return;

    // Follows the view down to the point's height. From height 10 with forward.y at -0.5, a point
    // at height 0 is 20 units along. Both ends share that height, so the pivot keeps its own.
    const Vec3 middle = eye.Position() + forward * ((point.y - eye.Position().y) / forward.y);
    Object& pivot = *eye.Parent();
    pivot.SetPosition(pivot.Position() + point - middle);
}

}  // namespace

Object* Find(std::string_view path) {
    std::vector<Match> matches;
    for (const auto& top : Stage::Root().Children()) Collect(*top, path, 0, matches);
    if (matches.empty()) return nullptr;
    const auto rank = [](const Match& match) {
        // Activity settles ties between hidden matches. Depth is negated so that the shallower
        // match ranks higher, and max keeps the first of equals.
        return std::tuple(AimAt(*match.object).sight, match.object->IsActive(), -match.depth);
    };
    return std::ranges::max(matches, {}, rank).object;
}

bool IsInPark(const Object& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    return !canvas || canvas->space == Canvas::Space::World;
}

Aim AimAt(const Object& object) {
    if (!object.IsActive()) return {};
    return IsUi(object) ? AimAtUi(object) : AimAtPark(object);
}

void BringIntoView(Object& object) {
    if (!IsInPark(object)) {
        RevealInLists(object);
        return;
    }
    const Collider* collider = TapColliderOf(object);
    CenterCameraOn(collider ? collider->WorldCenter() : object.Position());
}

}  // namespace velmora::target

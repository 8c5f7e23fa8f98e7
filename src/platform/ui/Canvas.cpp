/*
 * Fits screen canvases to the window and starts layout passes. LayoutUi lays out the root screen
 * canvases, while LayoutNow climbs from one object to the root canvas that holds it. Both go
 * through LayOut, which sizes a screen canvas anew before its pass, so a changed window is picked
 * up there.
 */
#include "platform/ui/Canvas.h"

#include "platform/host/Screen.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/Ui.h"

namespace engine {
namespace {

Canvas* CanvasOn(const Object& object) {
    const UiRect* rect = UiRect::Of(object);
    return rect ? rect->Parts().canvas : nullptr;
}

}  // namespace

float Canvas::ScreenScale() {
    const Vec2 pixels = Screen::Size();
    // The tighter side decides: 1080 x 1920 pixels give min(1, 1.33) = 1, and 1920 x 1080 give
    // min(1.78, 0.75) = 0.75.
    return std::min(pixels.x / kReferenceSize.x, pixels.y / kShortestHeight);
}

float Canvas::WorldScale() {
    // At 1920 x 1080 this is 0.75 * 1920 / 1080 = 1.33; at 1080 x 1920 it is 1.
    return std::max(1.0f, ScreenScale() * kReferenceSize.y / static_cast<float>(Screen::Height()));
}

bool Canvas::IsWorldHidden() {
    bool hidden = false;
    all.ForEach([&hidden](const Canvas& canvas) { hidden = hidden || canvas.hidesWorld; });
    return hidden;
}

bool Canvas::IsRoot() const {
    if (space == Space::World) return true;
    for (const Object* above = GetObject().Parent(); above; above = above->Parent()) {
        if (CanvasOn(*above)) return false;
    }
    return true;
}

void Canvas::Awake() {
    if (!UiRect::Of(GetObject())) {
        UiRect& rect = GetObject().Add<UiRect>();
        if (space == Space::Screen) rect.Fill();
    }
    if (space == Space::Screen && IsRoot()) CoverScreen();
}

void Canvas::LayOut(const Object* included) {
    if (space == Space::Screen) CoverScreen();
    LayoutPass::Run(*UiRect::Of(GetObject()), included);
}

void Canvas::CoverScreen() {
    Object& object = GetObject();
    UiRect& rect = *UiRect::Of(object);
    const Vec2 pixels = Screen::Size();
    // The position is that of the pivot, so a pivot in the middle puts the object at the middle of
    // the screen.
    const Vec3 position{pixels * rect.pivot, 0};
    const Vec3 scale{ScreenScale()};
    rect.size = pixels / scale.x;
    if (object.LocalPosition() != position) object.SetLocalPosition(position);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
}

void LayoutUi() {
    Canvas::all.ForEach([](Canvas& canvas) {
        if (canvas.space == Canvas::Space::Screen && canvas.IsRoot()) canvas.LayOut();
    });
}

void LayoutNow(Object& object) {
    UiRect* topmost = nullptr;
    for (Object* at = &object; at; at = at->Parent()) {
        if (Canvas* canvas = CanvasOn(*at); canvas && canvas->IsRoot()) return canvas->LayOut(&object);
        if (UiRect* rect = UiRect::Of(*at)) topmost = rect;
    }
    // Outside any root canvas, the highest rectangle found on the way up serves as the root.
    if (topmost) LayoutPass::Run(*topmost, &object);
}

}  // namespace engine

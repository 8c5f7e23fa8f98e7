/*
 * Stores how a rectangle is placed, and finds the rectangle and the other UI parts of an object.
 * Anchor and Fill change only the settings, so ScreenRect goes on using the size of the last
 * layout. Parts keeps what it has found and looks only at components added since.
 */
#include "platform/ui/UiRect.h"

#include <typeinfo>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Survey.h"

namespace engine {

UiRect& UiRect::Anchor(Vec2 point, Vec2 pivotOffset) {
    anchorMin = anchorMax = pivot = point;
    offset = pivotOffset;
    ignoreLayout = true;
    return *this;
}

UiRect& UiRect::Fill(Edges margins) {
    anchorMin = anchor::kBottomLeft;
    anchorMax = anchor::kTopRight;
    // Both lines use the pivot as it is now, so set it before calling. Margins of 10 left and 30
    // right give a width of -40 and, with the pivot at 0.5, an offset of 10 - 20 = -10.
    size = -margins.Total();
    offset = Vec2(margins.left, margins.bottom) + pivot * size;
    ignoreLayout = true;
    return *this;
}

Rect UiRect::ScreenRect() const {
    return ScreenPlacement(GetObject()).Bounds(LocalRect());
}

UiRect* UiRect::Of(const Object& object) {
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        // UiRect is final, so comparing the exact type misses none.
        if (typeid(component) == typeid(UiRect)) return static_cast<UiRect*>(&component);
    }
    return nullptr;
}

// Components are only ever added to an object, so their count tells when to look again.
const UiParts& UiRect::Parts() const {
    const auto& components = GetObject().Components();
    for (; componentsSeen < components.size(); ++componentsSeen) {
        Component* component = components[componentsSeen].get();
        // The first component of a kind wins, whereas every handler is kept.
        const auto note = [component]<class T>(T*& part) {
            if (!part) part = dynamic_cast<T*>(component);
        };
        note(parts.canvas);
        note(parts.group);
        note(parts.clip);
        note(parts.layout);
        note(parts.graphic);
        note(parts.scrollList);
        if (auto* handler = dynamic_cast<PointerHandler*>(component)) parts.handlers.push_back(handler);
    }
    return parts;
}

UiRect& AddRect(Object& parent, std::string name, Vec2 size) {
    UiRect& rect = parent.AddChild(std::move(name)).Add<UiRect>();
    rect.size = size;
    return rect;
}

}  // namespace engine

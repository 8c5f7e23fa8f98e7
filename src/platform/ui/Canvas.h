#pragma once

#include "platform/render/Listed.h"
#include "platform/ui/UiRect.h"

namespace engine {

// The root of a UI tree. A screen canvas covers the screen, 1080 units wide, or kShortestHeight high in a window too
// short for that: a landscape window shows the windows whole and the text as large as a 9:16 phone does.
// A world canvas stands in the park at its object's position, and its object's scale gives world units to a unit.
// A canvas inside another is an ordinary element that can be sorted, hidden or made deaf on its own.
// While the component is disabled nothing under it is drawn or hit, though its objects stay active.
class Canvas : public Listed<Canvas> {
public:
    enum class Space { Screen, World };
    static constexpr Vec2 kReferenceSize{1080, 1920};
    // Every layout authored for kReferenceSize still fits this height, with its long windows scrolling.
    static constexpr float kShortestHeight = 1440;

    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}
    explicit Canvas(Space space) : space(space) {}

    Space space = Space::Screen;
    // Higher is in front. World canvases lie above the negative orders (the park's touch surface) and below the rest.
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only: use sortingOrder rather than the place in the tree
    bool receivesInput = true;
    bool faceCamera = true;  // world canvases only
    // For an opaque screen canvas that fills the screen: while one is shown, the world beneath is not drawn at all.
    bool hidesWorld = false;

    static bool IsWorldHidden();

    // Screen pixels to a unit of any screen canvas.
    static float ScreenScale();
    // How much larger a world canvas is drawn than its object's scale says: in a window too short for 9:16 the park's
    // labels grow as the screen canvases do, and so read as on a phone.
    static float WorldScale();

    // A world canvas, or a screen canvas that is inside no other.
    bool IsRoot() const;
    // Lays out a root canvas. `included` takes part even while it is hidden.
    void LayOut(const Object* included = nullptr);

private:
    void Awake() override;
    void CoverScreen();
};

// Fades or deafens everything under its object.
class Group : public Component {
public:
    float alpha = 1;
    bool interactable = true;  // off: controls still stop a touch, but do not answer it
    bool blocksInput = true;   // off: touches pass through
};

// Confines the drawing and the touches of its object's descendants to its rectangle.
class Clip : public Component {};

}  // namespace engine

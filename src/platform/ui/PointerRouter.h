#pragma once

#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/Pointer.h"

namespace engine {

// Follows each finger from the thing that it came down on until it lifts, and tells the handlers concerned.
class PointerRouter {
public:
    void Process();

    // The enabled handlers that a touch on this object bubbles through, nearest first. Bubbling ends at a canvas
    // that sorts itself, since that is a layer of its own.
    static std::vector<PointerHandler*> HandlersAbove(const Object* hit);

private:
    struct Finger {
        Pointer pointer;
        Ref<Object> hit;
        Ref<PointerHandler> pressed;
        Ref<PointerHandler> dragged;
        bool hasDragged = false;
        bool hasExited = false;
    };

    void Press(const Touch& touch);
    void Move(Finger& finger);
    void BeginDrag(Finger& finger);
    void Lift(const Finger& finger, bool mayClick);
    void TurnWheel(float notches);
    bool IsFreeFor(const PointerHandler& handler, const Finger& finger) const;

    std::vector<Finger> fingers;
};

}  // namespace engine

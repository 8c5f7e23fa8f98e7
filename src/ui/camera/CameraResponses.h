#pragma once

#include "platform/input/Input.h"

// What the camera's dispatcher asks of the components beside it, one interface for each kind of input.
namespace velmora {

class ICameraTouchResponse {
public:
    virtual ~ICameraTouchResponse() = default;
    // Every frame; 0 while the park is not pressed.
    virtual void OnTouch(int touchCount) = 0;
    virtual void OnTouchBegin() = 0;
};

class ICameraKeyboardResponse {
public:
    virtual ~ICameraKeyboardResponse() = default;
    // Every frame while the key is held.
    virtual void OnKeyboardPress(engine::Key keyCode) = 0;
    virtual void OnKeyboardUp() = 0;
};

class ICameraMouseResponse {
public:
    virtual ~ICameraMouseResponse() = default;
    virtual void OnMouseScroll(float axis) = 0;
};

}  // namespace velmora

#pragma once

#include "platform/input/Input.h"

namespace engine {
class Object;
}

// What the camera's dispatcher asks of the components beside it, one interface for each kind of input.
namespace velmora {

class CenterPointFocus;
class StructuresData;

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

// The dispatcher does not call this one: the idle turn steps by itself, and this is a way to step it from outside.
class ICameraIdleResponse {
public:
    virtual ~ICameraIdleResponse() = default;
    virtual void OnIdle() = 0;
};

// Where the camera is asked to look: a tapped island or structure, and the islands' focus points as the world
// registers them and names the one to start at.
class ICameraFocusResponse {
public:
    virtual ~ICameraFocusResponse() = default;
    virtual void OnCenterPointTap(engine::Object* sum) = 0;
    virtual void OnStructureTap(engine::Object& sum, const StructuresData* structuresData) = 0;
    virtual void AddCenterPoint(CenterPointFocus& centerPointFocus) = 0;
    virtual void OnSetCenterPointPosition(CenterPointFocus& centerPointFocus) = 0;
};

}  // namespace velmora

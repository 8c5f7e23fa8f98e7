#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Collider;
}

namespace velmora {

// A place the camera may look at, with the fields of view that suit it. Every island and every structure has one.
class CenterPointFocus : public engine::Component {
public:
    static inline engine::Event<CenterPointFocus&> addCenterPointPosition;
    static inline engine::Event<CenterPointFocus&> setCenterPointPosition;

    float minZoom = 10;
    float maxZoom = 30;
    engine::Ref<engine::Collider> m_collider;  // optional: the point's tap target, off while it is locked

    bool IsUnlock() const { return isUnlock; }
    void SetUnlock(bool value);

    void AddDefaultCenterPoint() { addCenterPointPosition(*this); }
    void SetDefaultCenterPoint() { setCenterPointPosition(*this); }

    // The field of view held between this point's minimum and `widest`. The minimum wins if they cross.
    float ClampZoom(float fieldOfView, float widest) const { return std::max(minZoom, std::min(fieldOfView, widest)); }

private:
    bool isUnlock = false;
};

}  // namespace velmora

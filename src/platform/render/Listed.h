#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Roster.h"

namespace engine {

// A component that stands on its kind's roster for as long as it is active and enabled.
template <class Self>
class Listed : public Component {
public:
    static inline Roster<Self> all;

protected:
    void OnEnable() override { all.Add(static_cast<Self&>(*this)); }
    void OnDisable() override { all.Remove(static_cast<Self&>(*this)); }
};

}  // namespace engine

#pragma once

#include <vector>

#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"

namespace velmora {

// The ropes of a ride, one per rider, on the root of its skin model. They show while the ride runs.
class LineRendererContainer : public engine::Component {
public:
    std::vector<engine::Ref<engine::LineRenderer>> lineRenderers;

    void ShowFirst(size_t count) {
        for (size_t i = 0; i < lineRenderers.size(); ++i) lineRenderers[i]->SetEnabled(i < count);
    }
};

}  // namespace velmora

#pragma once

#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"

namespace velmora {

// Keeps the line on its object stretched from there to a target.
class LineRendererUpdate2Points : public engine::Component {
public:
    engine::Ref<engine::Object> target;

private:
    void Awake() override { line = GetObject().Get<engine::LineRenderer>(); }
    void LateUpdate() override {
        if (target && line) line->points = {GetObject().Position(), target->Position()};
    }

    engine::Ref<engine::LineRenderer> line;
};

}  // namespace velmora

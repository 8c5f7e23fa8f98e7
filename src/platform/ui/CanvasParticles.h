#pragma once

#include "platform/render/Particles.h"
#include "platform/ui/Graphic.h"

namespace engine {

// Draws the particle systems of its object and of that object's descendants in its own place in a screen canvas,
// instead of in the world. It finds them when it wakes.
class CanvasParticles : public Graphic {
public:
    void Paint(UiPainter& painter, const Rect& area) const override;

private:
    void Awake() override;

    std::vector<Ref<Particles>> systems;
};

}  // namespace engine

#pragma once

#include "scenes/models/Shapes.h"

namespace velmora::models {

// Something that stands about an island: a drawing, with its front towards -z, and the colour that sets this one apart.
struct Prop {
    using Drawing = void (*)(MeshBuilder& mesh, Color accent);

    Drawing draw = nullptr;
    Color accent = kWhite;

    // Drawn once, however often it is planted.
    const Mesh& Built() const;
    float Radius() const;
    float Height() const { return Built().bounds.max.y; }
};

}  // namespace velmora::models

#pragma once

#include "platform/render/Sunlight.h"

// The GL state in which meshes are drawn, shared by the world and the pictures of models.
namespace engine {

// Depth is tested and back faces are culled while it lives. It leaves all that, and blending, off.
struct SolidDrawing {
    SolidDrawing();
    ~SolidDrawing();
};

void ClearTo(Color color);
void UseMeshProgram(const Mat4& viewProjection, const Sunlight& sunlight);
// From here on premultiplied colours are blended in, and hide nothing.
void BeginBlending();

}  // namespace engine

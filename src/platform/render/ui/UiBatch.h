#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Math.h"

namespace engine {

// One vertex for boxes, letters and sprites alike, so that they can share a draw call. The shader works out a
// coverage as coverage.x * (the atlas's alpha) + coverage.y * (pixels outside the box) + coverage.z.
struct UiVertex {
    Vec2 position{0};       // screen pixels
    Vec2 uv{0};             // in the atlas
    Vec2 fromCenter{0};     // of the box, in pixels
    glm::vec4 box{0};       // half size less the radius (2), radius, inset at which the fill begins
    glm::vec4 coverage{0};  // w: 1 to multiply the colour by the atlas
    uint32_t color = 0;     // premultiplied RGBA bytes
    uint32_t borderColor = 0;
};

// A frame of UI as triangles, back to front.
struct UiBatch {
    // Large plain areas (the insides of windows, the dimmed park) go through a shader that only writes a colour:
    // that saves a software renderer far more than the extra draw call costs.
    enum class Shading { Full, Plain };
    struct Run {
        Shading shading;
        size_t firstIndex;
        size_t indexCount;
    };

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Run> runs;

    void Clear() {
        vertices.clear();
        indices.clear();
        runs.clear();
    }
};

}  // namespace engine

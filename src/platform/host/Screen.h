#pragma once

#include <glm/vec2.hpp>

namespace engine {

// The surface the game is shown on. Touches and the UI are always in its pixels; the resolution and the render scale
// only size the target that the park is drawn into, and never change the window.
class Screen {
public:
    static glm::ivec2 Size() { return size; }
    static int Width() { return size.x; }
    static int Height() { return size.y; }

    // Kept as a share of the screen's width, so it follows the window when that is resized.
    static void SetResolution(int width, int height);
    static glm::ivec2 Resolution();
    // The resolution times the render scale.
    static glm::ivec2 RenderSize();

    static inline float renderScale = 1;
    static inline int targetFrameRate = 60;  // 0 or less: as fast as the display allows
    static inline bool neverSleep = false;

    // For hosts and tests.
    static void SetSize(glm::ivec2 pixels);
    static void Reset();

private:
    static inline glm::ivec2 size{540, 960};
    static inline float resolutionShare = 1;
};

}  // namespace engine

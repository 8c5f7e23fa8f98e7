#pragma once

#include <memory>

namespace engine {

// Draws every canvas, the world's first, over whatever the bound framebuffer holds. Lives no longer than the GL
// context. Sprite painters run before anything is drawn, and may use GL freely.
class UiPass {
public:
    UiPass();
    ~UiPass();

    // Fills the current viewport. Leaves blending on, and depth testing and face culling off.
    void Draw();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine

#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/render/ui/UiBatch.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Sprite.h"

namespace engine {

class Atlas;

// What a graphic draws with. Shapes are given in the graphic's own units; the painter places, fades and clips them,
// and adds them to the frame's batch. It does not touch GL.
class UiPainter {
public:
    struct Box {
        Rect area;
        float radius = 0;
        Color top{1, 1, 1, 1};
        Color bottom = top;
        float border = 0;
        Color borderColor{0, 0, 0, 0};
        float blur = 0;
        std::optional<Rect> covered{};  // a part that something opaque is about to hide
    };
    // Keeps the side of a line that `inward` points to.
    struct Cut {
        Vec2 point;
        Vec2 inward;
    };

    // Times the radius: a rectangle inset by this much clears the round corners.
    static constexpr float kCornerInset = 0.3f;

    UiPainter(Atlas& atlas, UiBatch& batch) : atlas(atlas), batch(batch) {}

    // Set for each graphic, which may change them as it goes.
    Placement placement;
    Rect clip;  // screen pixels
    float alpha = 1;
    bool grey = false;
    bool additive = false;      // lets half of what is behind shine through, so that it still shows on a pale window
    std::span<const Cut> cuts;  // at most two
    float restingScale = 0;     // sprites are made for at least this scale, so a window that pops in makes them once

    void DrawBox(const Box& box);
    void DrawSprite(const Sprite& sprite, const Rect& area, Color tint = {1, 1, 1, 1});
    // The largest part of `area` that has the sprite's proportions.
    Rect FitSprite(const Sprite& sprite, const Rect& area);
    // `pen` is on the baseline; `grow` thickens the letter on every side.
    void DrawLetter(char32_t character, Vec2 pen, float size, Color color, float grow = 0);

private:
    using Quad = std::array<Vec2, 4>;

    bool Shows(const Rect& area) const;
    float SpritePixelsFor(const Rect& area) const;
    uint32_t Pack(Color color) const;
    void AddTextured(const Rect& drawn, const Rect& whole, const Rect& uv, Color color, glm::vec4 coverage);
    template <class Shade>
    void Add(const Quad& quad, UiBatch::Shading shading, const Shade& shade);

    Atlas& atlas;
    UiBatch& batch;
};

}  // namespace engine

#pragma once

#include "platform/render/Listed.h"
#include "platform/render/Outline.h"

namespace engine {

// The sea: endless, level, at its object's height. It grows shallow towards each shore and breaks there in foam.
class Water : public Listed<Water> {
public:
    static constexpr float kUsualTransparency = 0.7f;

    std::vector<Outline> shores;  // where land meets it, in world (x, z)
    Color deep = Rgb(0x1BA9D6);
    Color shallow = Rgb(0x5FE3DA);
    float transparency = kUsualTransparency;  // less hides the shallows and darkens it
    float hue = 0;                            // degrees round the colour wheel
};

}  // namespace engine

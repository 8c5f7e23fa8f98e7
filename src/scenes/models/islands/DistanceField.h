#pragma once

#include <vector>

#include "platform/render/Outline.h"

namespace velmora::models {

// How far each point of a patch of the map is from the nearest shape drawn into it, negative inside one. Answers are
// good to a tenth of a unit and never above kReach, and cost the same however many shapes there are.
class DistanceField {
public:
    static constexpr float kReach = 3;

    DistanceField(engine::Vec2 from, engine::Vec2 to);

    void AddDisc(engine::Vec2 centre, float radius) { AddStroke(centre, centre, radius); }
    void AddStroke(engine::Vec2 from, engine::Vec2 to, float radius);
    void AddArea(const engine::Outline& shape);

    float At(engine::Vec2 point) const;

private:
    engine::Vec2 corner;
    glm::ivec2 size;
    std::vector<float> distances;
};

}  // namespace velmora::models

#pragma once

#include <array>
#include <vector>

#include "platform/scene/Math.h"

namespace engine {

// A closed flat shape that does not cross itself, going round either way. On the ground its points are (x, z).
using Outline = std::vector<Vec2>;

namespace outline {

Outline Ellipse(Vec2 radii, int sides = 16);
Outline RoundedRect(Vec2 size, float radius, int cornerSteps = 3);
Outline Star(float outerRadius, float innerRadius, int tips = 5);

Outline Moved(Outline shape, Vec2 by);
Outline Rounded(Outline shape, int passes = 2);  // cuts the corners; each pass doubles the points
Outline Grown(const Outline& shape, float by);   // outwards, or inwards when negative; keeps the number of points
Outline Clockwise(Outline shape);

bool Contains(const Outline& shape, Vec2 point);
float DistanceToEdge(const Outline& shape, Vec2 point);
float DistanceToSegment(Vec2 from, Vec2 to, Vec2 point);
std::vector<std::array<int, 3>> Triangulate(const Outline& clockwiseShape);

}  // namespace outline
}  // namespace engine

#pragma once

#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace velmora::park {

inline constexpr glm::vec3 kUp{0, 1, 0};

// The level direction that a yaw in degrees faces (0 is +z, 90 is +x), and back.
glm::vec3 Heading(float yaw);
float YawOf(glm::vec3 direction);
glm::vec3 RightOf(glm::vec3 direction);

// A finely sampled line through the park, measured by distance: the drawing-board form of walkways, queues, shores and
// boat routes. A closed trail repeats its first point at the end, and distances along it wrap around.
class Trail {
public:
    Trail() = default;
    explicit Trail(std::vector<glm::vec3> points, bool isClosed = false);

    // A smooth line through every one of the points.
    static Trail Through(std::span<const glm::vec3> points, bool isClosed = false);
    // An easy bend that leaves `from` and arrives at `to` in the given directions.
    static Trail Bend(glm::vec3 from, glm::vec3 leaving, glm::vec3 to, glm::vec3 arriving);

    const std::vector<glm::vec3>& Points() const { return points; }
    float Length() const { return distances.back(); }
    glm::vec3 Start() const { return points.front(); }
    glm::vec3 End() const { return points.back(); }
    glm::vec3 At(float distance) const;
    glm::vec3 DirectionAt(float distance) const;
    float Wrap(float distance) const;

    // These three look at the map from above: heights do not count.
    float Closest(glm::vec3 point) const;
    float DistanceTo(glm::vec3 point) const;
    bool Encloses(glm::vec3 point) const;

    Trail Slice(float from, float to) const;
    std::vector<Trail> Split(int pieces) const;
    Trail Then(const Trail& next) const;

private:
    std::vector<glm::vec3> points;
    std::vector<float> distances;
    bool isClosed = false;
};

}  // namespace velmora::park

/*
 * Builds sampled lines from curves and answers questions about them by distance. Whichever way a
 * trail is made, its samples go through the constructor, which drops near duplicates and fills
 * distances in step with points. At, Closest and Slice then work on those two lists, and longer
 * operations such as Split are made from them.
 */
#include "scenes/park/Trail.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::park {
namespace {

constexpr float kSampleSpacing = 0.4f;
constexpr float kSamePoint = 0.01f;

glm::vec2 OnMap(glm::vec3 point) {
    return {point.x, point.z};
}

// Appends a cubic Bezier arc, without its last point.
void AppendArc(std::vector<glm::vec3>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    // Counts by the straight gap, so 3 units give 7 steps, and very short arcs still get 4.
    const int steps = std::max(4, static_cast<int>(glm::distance(a, d) / kSampleSpacing));
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float s = 1 - t;
        out.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
}

}  // namespace

glm::vec3 Heading(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

float YawOf(glm::vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// The direction needs a level part, as a vertical one leaves nothing to normalize. Facing +z gives
// +x.
glm::vec3 RightOf(glm::vec3 direction) {
    return glm::normalize(glm::vec3{direction.z, 0, -direction.x});
}

Trail::Trail(std::vector<glm::vec3> samples, bool isClosed) : isClosed(isClosed) {
    if (isClosed) samples.push_back(samples.front());
    for (const glm::vec3 point : samples) {
        const float step = points.empty() ? 0 : glm::distance(points.back(), point);
        // Without this, a segment of no length would make At divide by zero.
        if (!points.empty() && step < kSamePoint) continue;
        distances.push_back(points.empty() ? 0 : distances.back() + step);
        points.push_back(point);
    }
}

Trail Trail::Through(std::span<const glm::vec3> points, bool isClosed) {
    const int count = static_cast<int>(points.size());
    // With four points, index -1 means 3 on a closed line and 0 on an open one.
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // The tangent at a point runs parallel to the line between its neighbours, so arcs meet there
    // without a kink.
    const auto direction = [&](int i) { return glm::normalize(at(i + 1) - at(i - 1)); };

    std::vector<glm::vec3> samples;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const float reach = glm::distance(at(i), at(i + 1)) / 3;
        AppendArc(samples, at(i), at(i) + direction(i) * reach, at(i + 1) - direction(i + 1) * reach, at(i + 1));
    }
    if (!isClosed) samples.push_back(points.back());
    return Trail(std::move(samples), isClosed);
}

Trail Trail::Bend(glm::vec3 from, glm::vec3 leaving, glm::vec3 to, glm::vec3 arriving) {
    // A gap of 3 gives a reach of 1.2. From 4.5 on it stays at 1.8, so long bends turn near their
    // ends.
    const float reach = std::min(glm::distance(from, to) * 0.4f, 1.8f);
    std::vector<glm::vec3> samples;
    AppendArc(samples, from, from + leaving * reach, to - arriving * reach, to);
    samples.push_back(to);
    return Trail(std::move(samples));
}

float Trail::Wrap(float distance) const {
    // On a closed trail of length 20, -1 becomes 19.
    return isClosed ? glm::mod(distance, Length()) : std::clamp(distance, 0.f, Length());
}

glm::vec3 Trail::At(float distance) const {
    distance = Wrap(distance);
    // Leaving out the first and last entries keeps next between 1 and the last index, even at the
    // very end. It takes at least two points.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    const float t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return glm::mix(points[next - 1], points[next], t);
}

glm::vec3 Trail::DirectionAt(float distance) const {
    return glm::normalize(At(distance + kSampleSpacing / 2) - At(distance - kSampleSpacing / 2));
}

float Trail::Closest(glm::vec3 point) const {
    float closest = 0;
    float smallestGap = std::numeric_limits<float>::max();
    for (size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 step = OnMap(points[i] - points[i - 1]);
        const glm::vec2 offset = OnMap(point - points[i - 1]);
        const float t = std::clamp(glm::dot(offset, step) / glm::dot(step, step), 0.f, 1.f);
        if (const float gap = glm::distance(offset, step * t); gap < smallestGap) {
            smallestGap = gap;
            closest = glm::mix(distances[i - 1], distances[i], t);
        }
    }
    return closest;
}

float Trail::DistanceTo(glm::vec3 point) const {
    return glm::length(OnMap(At(Closest(point)) - point));
}

bool Trail::Encloses(glm::vec3 point) const {
    bool isInside = false;
    for (size_t i = 1; i < points.size(); ++i) {
        const glm::vec3 a = points[i - 1];
        const glm::vec3 b = points[i];
        // Counts the edges crossed on the way towards +x: an odd number means inside. Level edges
        // are skipped here, which also keeps the division below from being by zero. The trail
        // should be closed, or the closing edge is missing.
        if ((a.z > point.z) == (b.z > point.z)) continue;
        if (point.x < glm::mix(a.x, b.x, (point.z - a.z) / (b.z - a.z))) isInside = !isInside;
    }
    return isInside;
}

Trail Trail::Slice(float from, float to) const {
    // From 18 to 3 on a closed trail of 20 wraps to a length of 5. A full lap would wrap to 0.
    const float length = isClosed ? Wrap(to - from) : to - from;
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleSpacing)));
    std::vector<glm::vec3> samples;
    for (int i = 0; i <= steps; ++i) samples.push_back(At(from + length * i / steps));
    return Trail(std::move(samples));
}

std::vector<Trail> Trail::Split(int pieces) const {
    std::vector<Trail> slices;
    slices.reserve(pieces);
    for (int i = 0; i < pieces; ++i) slices.push_back(Slice(Length() * i / pieces, Length() * (i + 1) / pieces));
    return slices;
}

// A shared end point is dropped by the constructor, while a gap is bridged by a straight line.
Trail Trail::Then(const Trail& next) const {
    std::vector<glm::vec3> samples = points;
    samples.insert(samples.end(), next.points.begin(), next.points.end());
    return Trail(std::move(samples));
}

}  // namespace velmora::park

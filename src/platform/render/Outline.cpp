/*
 * Builds flat shapes as lists of points and measures, alters and triangulates them. The last point
 * joins the first without being repeated, which is why the loops wrap their indices. The builders
 * go round clockwise from the top, with y up. Turn gives the sign on which the winding and ear
 * tests rest, and Triangulate relies on clockwise input, which Clockwise can provide.
 */
#include "platform/render/Outline.h"

#include <algorithm>
#include <numeric>

namespace engine::outline {
namespace {

constexpr float kLongestMitre = 2;

Vec2 Heading(float degrees) {
    // Sine comes first, as on a compass: 0 degrees is (0, 1) and 90 is (1, 0).
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

// Above 0 when a, b, c turn clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (0, 1), (1, 0) gives 1, the reverse order
    // gives -1, and points on one line give 0.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

bool IsClockwise(const Outline& shape) {
    float area = 0;
    // A fan from the first point. In a hollow shape some triangles count negative and cancel what
    // lies outside. An empty or flat shape passes as clockwise.
    for (std::size_t i = 2; i < shape.size(); ++i) area += Turn(shape[0], shape[i - 1], shape[i]);
    return area >= 0;
}

Vec2 LeftOf(Vec2 from, Vec2 to) {
    // For a clockwise shape this points outwards. Equal points give zero, since normalizing a zero
    // vector would yield NaN.
    return from == to ? Vec2(0) : glm::normalize(Vec2(from.y - to.y, to.x - from.x));
}

bool IsEar(const Outline& shape, const std::vector<int>& remaining, std::array<int, 3> corner) {
    const Vec2 a = shape[corner[0]], b = shape[corner[1]], c = shape[corner[2]];
    return Turn(a, b, c) > 0 && std::ranges::none_of(remaining, [&](int index) {
               const Vec2 p = shape[index];
               // Points are compared by place and not by index, so that a repeated point at a
               // corner does not block the ear.
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

}  // namespace

Outline Ellipse(Vec2 radii, int sides) {
    Outline shape;
    for (int i = 0; i < sides; ++i) shape.push_back(Heading(360.0f * i / sides) * radii);
    return shape;
}

Outline RoundedRect(Vec2 size, float radius, int cornerSteps) {
    // The radius may be at most half the shorter side; beyond that `inner` turns negative and the
    // corners swap sides.
    const Vec2 inner = size * 0.5f - radius;
    Outline shape;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = inner * glm::sign(Heading(45 + 90.0f * corner));
        for (int i = 0; i <= cornerSteps; ++i) {
            // Both ends of each arc are included, so 3 steps make 16 points in all. `cornerSteps`
            // must be at least 1, as it divides.
            shape.push_back(center + Heading(90.0f * corner + 90.0f * i / cornerSteps) * radius);
        }
    }
    return shape;
}

Outline Star(float outerRadius, float innerRadius, int tips) {
    Outline shape;
    for (int i = 0; i < 2 * tips; ++i)
        shape.push_back(Heading(180.0f * i / tips) * (i % 2 ? innerRadius : outerRadius));
    return shape;
}

Outline Moved(Outline shape, Vec2 by) {
    for (Vec2& point : shape) point += by;
    return shape;
}

Outline Rounded(Outline shape, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        Outline cut;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const Vec2 next = shape[(i + 1) % shape.size()];
            // Each corner gives way to points at a quarter and three quarters of its edges: an
            // edge from 0 to 4 leaves 1 and 3.
            cut.insert(cut.end(), {glm::mix(shape[i], next, 0.25f), glm::mix(shape[i], next, 0.75f)});
        }
        shape = std::move(cut);
    }
    return shape;
}

Outline Grown(const Outline& shape, float by) {
    const float leftwards = IsClockwise(shape) ? by : -by;
    const std::size_t count = shape.size();
    Outline grown;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = LeftOf(shape[(i + count - 1) % count], shape[i]);
        const Vec2 after = LeftOf(shape[i], shape[(i + 1) % count]);
        // Dividing the summed normals by 1 + dot moves both edges by exactly `by`; a right angle
        // moves its point by 1.41 times that. The lower limit of 0.5 holds the point within twice
        // `by` and avoids a division by zero where the shape doubles back.
        const float spread = std::max(1 + glm::dot(before, after), 1 / kLongestMitre);
        grown.push_back(shape[i] + (before + after) * (leftwards / spread));
    }
    return grown;
}

Outline Clockwise(Outline shape) {
    if (!IsClockwise(shape)) std::ranges::reverse(shape);
    return shape;
}

bool Contains(const Outline& shape, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
        // Counts crossings to the right of the point. Treating one end of an edge as open counts a
        // shared corner properly, and skips level edges, which would divide by zero below.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

float DistanceToSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 span = to - from;
    const float along = from == to ? 0 : glm::dot(point - from, span) / glm::dot(span, span);
    return glm::distance(point, from + span * std::clamp(along, 0.0f, 1.0f));
}

float DistanceToEdge(const Outline& shape, Vec2 point) {
    // Stays at this maximum for an empty shape. The distance has no sign, so points inside get a
    // positive one too.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(shape[i], shape[(i + 1) % shape.size()], point));
    }
    return nearest;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& clockwiseShape) {
    std::vector<int> remaining(clockwiseShape.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    // Cuts off one ear at a time, and each removal shortens the list, so the loop ends. A
    // clockwise square loses corner 0 as {3, 0, 1}; `at` then steps over corner 1, and {1, 2, 3}
    // is left. The indices refer to the shape as passed in.
    for (std::size_t at = 0, misses = 0; remaining.size() >= 3; ++at) {
        const std::size_t count = remaining.size();
        at %= count;
        const std::array corner{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        if (IsEar(clockwiseShape, remaining, corner)) {
            triangles.push_back(corner);
        } else if (++misses <= count) {
            continue;
        }
        // After a whole round without an ear what is left is flat or crosses itself, and the corner is dropped.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

}  // namespace engine::outline

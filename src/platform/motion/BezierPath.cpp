/*
 * Turns a chain of anchors into a table of evenly spaced world-space poses and answers questions
 * by distance from it. Outline draws the curves as a fine polyline, Respaced cuts that into equal
 * pieces, and Measure gives each point a rotation. Clearing the table is all that invalidates it:
 * the next look-up through Samples() measures again. The length and samplesPerUnit are written in
 * that same step, so code here calls Samples() before it reads either.
 */
#include "platform/motion/BezierPath.h"

#include <limits>

namespace engine {
namespace {

// An upper limit in world units: Measure rounds the number of pieces up, so the real spacing is
// this or a little less.
constexpr float kSampleSpacing = 0.2f;
constexpr int kStepsPerCurve = 48;

Vec3 Cubic(const BezierPath::Anchor& from, const BezierPath::Anchor& to, float t) {
    const float rest = 1 - t;
    // Handles are offsets, so the curve is summed relative to `from`, and its third control point
    // is span + handleIn. With both handles zero it reduces to t * t * (3 - 2 * t) * span, which
    // is still a straight line.
    const Vec3 span = to.position - from.position;
    return from.position + 3 * rest * rest * t * from.handleOut + 3 * rest * t * t * (span + to.handleIn) +
           t * t * t * span;
}

Vec3 Direction(Vec3 offset) {
    // A zero offset gives zero instead of NaN. Smooth relies on this at open ends and at repeated
    // points.
    const float length = glm::length(offset);
    return length > 0 ? offset / length : Vec3(0);
}

float LengthOf(const std::vector<Vec3>& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

// The same line as `steps` pieces of one length.
std::vector<Vec3> Respaced(const std::vector<Vec3>& line, size_t steps, float spacing) {
    std::vector<Vec3> even{line.front()};
    float walked = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const float reached = walked + glm::distance(line[i - 1], line[i]);
        // even.size() is the index of the next point, so its distance is a product and rounding
        // errors do not add up. The last point is left to the resize below.
        while (even.size() < steps && even.size() * spacing <= reached)
            even.push_back(Lerp(line[i - 1], line[i], InverseLerp(walked, reached, even.size() * spacing)));
        walked = reached;
    }
    // Puts the end exactly on the line's last point and fills in whatever rounding made the loop
    // miss. A line without length gets its two points here.
    even.resize(steps + 1, line.back());
    return even;
}

}  // namespace

BezierPath::Shape BezierPath::Straight(const std::vector<Vec3>& points, bool closed) {
    Shape shape;
    for (const Vec3& point : points) shape.push_back({point});
    if (closed && !shape.empty()) shape.push_back(shape.front());
    return shape;
}

BezierPath::Shape BezierPath::Smooth(const std::vector<Vec3>& points, bool closed) {
    // A little over a third of the way to the neighbour turns four points into a near circle.
    constexpr float kReach = 0.36f;
    const size_t count = points.size();
    Shape shape = Straight(points);
    for (size_t i = 0; i < count; ++i) {
        // Adding count before the modulo keeps the unsigned index from wrapping: with 4 points, i
        // = 0 looks back to point 3. An open end has no neighbour on one side, so that handle
        // becomes zero.
        const Vec3 back = closed || i > 0 ? points[(i + count - 1) % count] - points[i] : Vec3(0);
        const Vec3 ahead = closed || i + 1 < count ? points[(i + 1) % count] - points[i] : Vec3(0);
        // Both directions have length 1, so a distant neighbour does not pull the tangent harder
        // than a near one. For (0,0), (1,0), (1,1) the middle tangent is the diagonal (1,1),
        // normalised. Where the line doubles straight back the tangent is zero and the point stays
        // a corner.
        const Vec3 tangent = Direction(Direction(ahead) - Direction(back));
        shape[i].handleIn = -tangent * glm::length(back) * kReach;
        shape[i].handleOut = tangent * glm::length(ahead) * kReach;
    }
    if (closed && !shape.empty()) shape.push_back(shape.front());
    return shape;
}

void BezierPath::SetShape(Shape shape) {
    anchors = std::move(shape);
    Refresh();
}

void BezierPath::Refresh() {
    // Cleared before the event, so a listener that looks something up already gets the new shape.
    samples.clear();
    onPathChanged();
}

std::vector<Vec3> BezierPath::Outline() const {
    // Without anchors the outline is the object's own position. It is never empty, which Respaced
    // needs for its front().
    std::vector<Vec3> line{GetObject().ToWorld(anchors.empty() ? Vec3(0) : anchors.front().position)};
    for (size_t i = 1; i < anchors.size(); ++i) {
        const bool isStraight = anchors[i - 1].handleOut == Vec3(0) && anchors[i].handleIn == Vec3(0);
        const int steps = isStraight ? 1 : kStepsPerCurve;
        for (int step = 1; step <= steps; ++step)
            line.push_back(GetObject().ToWorld(Cubic(anchors[i - 1], anchors[i], static_cast<float>(step) / steps)));
    }
    return line;
}

void BezierPath::Measure() const {
    const std::vector<Vec3> outline = Outline();
    length = LengthOf(outline);
    // A length of 1.1 gives ceil(5.5) = 6 pieces of about 0.183. The minimum of 1 leaves two
    // samples even for a single point, as PoseAt expects.
    const size_t steps = std::max<size_t>(1, static_cast<size_t>(std::ceil(length / kSampleSpacing)));
    samplesPerUnit = length > 0 ? steps / length : 0;

    const std::vector<Vec3> points = Respaced(outline, steps, length / steps);
    for (size_t i = 0; i <= steps; ++i) {
        // The heading at a point runs from its previous to its next neighbour, which evens out
        // corners; the two ends use the one neighbour they have.
        Quat rotation = LookRotation(points[std::min(i + 1, steps)] - points[i > 0 ? i - 1 : 0]);
        // Neighbours must lie on one side of the sphere for a plain mix to turn the short way.
        if (i > 0 && glm::dot(rotation, samples.back().rotation) < 0) rotation = -rotation;
        samples.push_back({points[i], rotation});
    }
}

float BezierPath::OnPath(float distance, EndOfPathInstruction end) const {
    if (distance >= 0 && distance <= length) return distance;
    // Also catches NaN, which fails both comparisons above.
    if (length == 0 || !std::isfinite(distance)) return 0;
    switch (end) {
        // On a path of length 10, -3 becomes fract(-0.3) * 10 = 7.
        case EndOfPathInstruction::Loop: return glm::fract(distance / length) * length;
        // A there-and-back trip is two lengths long. On a path of length 10, 13 gives 10 - |13 -
        // 10| = 7, and -3 wraps to 17 and gives 3.
        case EndOfPathInstruction::Reverse: return length - std::abs(glm::mod(distance, 2 * length) - length);
        default: return std::clamp(distance, 0.0f, length);
    }
}

BezierPath::Pose BezierPath::PoseAt(float distance, EndOfPathInstruction end) const {
    // Must come before OnPath, which reads the length that measuring sets.
    const auto& table = Samples();
    const float place = OnPath(distance, end) * samplesPerUnit;
    // At the very end `place` equals the last index. Stepping back one keeps index + 1 inside the
    // table, and t becomes 1.
    const size_t index = std::min(static_cast<size_t>(place), table.size() - 2);
    const float t = place - index;
    const Pose& from = table[index];
    const Pose& to = table[index + 1];
    return {glm::mix(from.position, to.position, t), glm::normalize(from.rotation * (1 - t) + to.rotation * t)};
}

Vec3 BezierPath::PointAt(float distance, EndOfPathInstruction end) const {
    return PoseAt(distance, end).position;
}

Quat BezierPath::RotationAt(float distance, EndOfPathInstruction end) const {
    return PoseAt(distance, end).rotation;
}

float BezierPath::ClosestDistance(Vec3 worldPoint) const {
    const auto& table = Samples();
    if (length == 0) return 0;

    float closestPlace = 0;
    float smallestGap = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < table.size(); ++i) {
        const Vec3 piece = table[i + 1].position - table[i].position;
        const Vec3 offset = worldPoint - table[i].position;
        const float t = InverseLerp(0, glm::dot(piece, piece), glm::dot(offset, piece));
        // Squared distances are enough for comparing and save a root.
        const float gap = glm::dot(offset - piece * t, offset - piece * t);
        if (gap >= smallestGap) continue;
        smallestGap = gap;
        closestPlace = i + t;
    }
    // `closestPlace` counts in samples, so dividing turns it into distance. The divisor is not 0,
    // since a path without length has returned above; the minimum absorbs rounding at the end.
    return std::min(closestPlace / samplesPerUnit, length);
}

}  // namespace engine

#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {

// What a distance beyond either end of a path means: go round again, come back, or stay at the end.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

// A chain of cubic curves, walked by distance. Its shape is given in its object's space and all answers are in the
// world's. Look-ups read a table made at the first one, so a path whose object moves afterwards needs Refresh.
class BezierPath : public Component {
public:
    // A point that the path passes through. The handles are offsets from it, towards the previous and the next anchor.
    struct Anchor {
        Vec3 position{0};
        Vec3 handleIn{0};
        Vec3 handleOut{0};
    };
    using Shape = std::vector<Anchor>;

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    // Shapes: flowing through the points, or with a corner at each. A closed one returns to its first point.
    static Shape Smooth(const std::vector<Vec3>& points, bool closed = false);
    static Shape Straight(const std::vector<Vec3>& points, bool closed = false);

    BezierPath() = default;
    explicit BezierPath(Shape shape) : anchors(std::move(shape)) {}

    Event<> onPathChanged;

    const Shape& Anchors() const { return anchors; }
    // Both raise onPathChanged.
    void SetShape(Shape shape);
    void Refresh();

    float Length() const {
        Samples();
        return length;
    }
    Vec3 PointAt(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    // Upright, with its forward along the path.
    Quat RotationAt(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    // The two above for the price of one.
    Pose PoseAt(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    // How far along the path its nearest point lies.
    float ClosestDistance(Vec3 worldPoint) const;

private:
    // The tree may have been moved into place since somebody measured the path while building it.
    void Awake() override { samples.clear(); }

    const std::vector<Pose>& Samples() const {
        if (samples.empty()) Measure();
        return samples;
    }
    void Measure() const;
    std::vector<Vec3> Outline() const;
    float OnPath(float distance, EndOfPathInstruction end) const;

    Shape anchors;
    // At least two, evenly spaced, so that finding a distance is one multiplication.
    mutable std::vector<Pose> samples;
    mutable float length = 0;
    mutable float samplesPerUnit = 0;
};

}  // namespace engine

/*
 * Builds a ribbon mesh along the path on the same object. CentreLine reduces the path to its ends
 * and the points where it bends, and Rebuild lifts these and hands them to the mesh. The mesh is a
 * snapshot, so a change to the path, width, lift or color shows only after another Rebuild.
 */
#include "platform/motion/RoadMesh.h"

#include "platform/motion/BezierPath.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

// Points only where the path has turned, so a straight road is two triangles.
std::vector<Vec3> CentreLine(const BezierPath& path) {
    constexpr float kStep = 0.25f;
    const float turnCosine = std::cos(glm::radians(8.0f));
    std::vector<Vec3> line{path.PointAt(0)};
    Vec3 heading = path.RotationAt(0) * kForward;
    // The ends are added separately, so the walk keeps a step away from both. A path of up to 0.5
    // yields just its two ends.
    for (float distance = kStep; distance < path.Length() - kStep; distance += kStep) {
        const auto [position, rotation] = path.PoseAt(distance);
        // Looks one step ahead, so the point kept is the last one before the heading strays over 8
        // degrees from that of the last kept point.
        const bool turnsNext = glm::dot(heading, path.RotationAt(distance + kStep) * kForward) < turnCosine;
        if (!turnsNext) continue;
        line.push_back(position);
        heading = rotation * kForward;
    }
    line.push_back(path.PointAt(path.Length()));
    return line;
}

}  // namespace

void RoadMesh::Rebuild() {
    const BezierPath& path = *Ref(GetObject().Get<BezierPath>());
    std::vector<Vec3> line = CentreLine(path);
    // The path answers in world space, so the lift goes along the world's up before the point
    // becomes local to the object.
    for (Vec3& point : line) point = GetObject().ToLocal(point + kUp * lift);

    auto& renderer = GetObject().GetOrAdd<MeshRenderer>();
    renderer.mesh = path.Length() > 0 ? MeshBuilder().Ribbon(line, width, color).Build() : nullptr;
    renderer.castsShadow = false;
    renderer.isStatic = true;
}

}  // namespace engine

/*
 * Builds a mesh the first time a drawing and a colour are asked for together, and keeps it for the
 * rest of the run, so returned references stay good.
 */
#include "scenes/models/islands/Prop.h"

#include <map>

namespace velmora::models {

const Mesh& Prop::Built() const {
    static std::map<Drawing, std::map<PackedColor, MeshPtr>> meshes;
    MeshPtr& built = meshes[draw][Pack(accent)];
    if (!built) {
        MeshBuilder mesh;
        draw(mesh, accent);
        built = mesh.Build();
    }
    return *built;
}

float Prop::Radius() const {
    // Measured from the origin, not from the middle of the box.
    const Vec3 reach = glm::max(-Built().bounds.min, Built().bounds.max);
    return std::max(reach.x, reach.z);
}

}  // namespace velmora::models

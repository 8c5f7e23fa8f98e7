/*
 * Groups instances by mesh and by whether they mirror, because the winding that counts as front
 * holds for a whole draw call; Draw flips it around a mirrored batch, then returns to clockwise.
 */
#include "platform/render/MeshBatches.h"

#include <GLES3/gl3.h>

namespace engine {

void MeshBatches::Add(const Mesh& mesh, const Mesh::Instance& instance) {
    const bool mirrored = instance.Mirrors();
    const auto [place, isNew] = places[mirrored].try_emplace(&mesh, batches.size());
    if (isNew) batches.push_back({&mesh, mirrored, {}});
    batches[place->second].instances.push_back(instance);
}

void MeshBatches::Draw() const {
    for (const auto& [mesh, mirrored, instances] : batches) {
        if (mirrored) glFrontFace(GL_CCW);
        mesh->Draw(instances, mesh->TriangleCount());
        if (mirrored) glFrontFace(GL_CW);
    }
}

}  // namespace engine

#pragma once

#include <unordered_map>

#include "platform/render/Mesh.h"

namespace engine {

// Gathers the meshes of one pass, to draw all copies of each in one call. The meshes must outlive it.
class MeshBatches {
public:
    void Add(const Mesh& mesh, const Mesh::Instance& instance);
    void Draw() const;  // in the order in which each mesh was first added

private:
    struct Batch {
        const Mesh* mesh;
        bool mirrored;
        std::vector<Mesh::Instance> instances;
    };

    std::vector<Batch> batches;
    std::array<std::unordered_map<const Mesh*, std::size_t>, 2> places;  // plain, mirrored
};

}  // namespace engine

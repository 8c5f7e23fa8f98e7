#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Bounds.h"

namespace engine {

using PackedColor = std::array<std::uint8_t, 4>;
PackedColor Pack(Color color);

struct Vertex {
    Vertex(Vec3 position, Vec3 unitNormal, PackedColor color, bool glows);
    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / 127.0f; }

    Vec3 position;
    std::array<std::int8_t, 3> normal;
    std::int8_t glow;  // above 0: keeps its colour whatever the light
    PackedColor color;
};

// Coloured triangles, clockwise as seen from outside. Meshes come from a MeshBuilder and never change, so share them:
// everything that shows the same mesh is drawn in one call. Nothing reaches the GPU until it is first drawn. Most are
// only ever merged into the scenery, or wait unseen, so the corners are kept packed, at a third of their size or less,
// and unpacked for whoever reads them.
class Mesh {
public:
    struct Corners {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    // Goes to the GPU at once and keeps no copy, so it has no vertices or indices to read and cannot outlive the
    // present GL context. For meshes that a renderer makes for itself.
    struct UploadedOnly {};
    Mesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, UploadedOnly);
    ~Mesh();

    int TriangleCount() const { return triangles; }
    // Unpacked at each call, so take them once for a pass over the mesh.
    Corners Unpacked() const;

    struct Instance {
        Mat4 toWorld{1};
        PackedColor tint{255, 255, 255, 255};
        float glow = 0;

        bool Mirrors() const { return glm::determinant(glm::mat3(toWorld)) < 0; }
        bool operator==(const Instance&) const = default;
    };
    // The corners as the instance places them, tinted, lit or not as it says.
    Corners Placed(const Instance& instance) const;
    void Draw(const std::vector<Instance>& instances, int triangles) const;

    const Bounds bounds;

private:
    struct Buffers;
    std::vector<std::byte> packed;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    int triangles;
    mutable std::unique_ptr<Buffers> buffers;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine

#include "platform/render/Mesh.h"

#include <limits>

#include "platform/render/Gl.h"

namespace engine {
namespace {

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
}

std::uint8_t ToByte(float unit) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(unit) * 255));
}

std::int8_t ToSignedByte(float unit) {
    return static_cast<std::int8_t>(unit * 127 + std::copysign(0.5f, unit));
}

}  // namespace

PackedColor Pack(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Vertex::Vertex(Vec3 position, Vec3 unitNormal, PackedColor color, bool glows)
    : position(position),
      normal{ToSignedByte(unitNormal.x), ToSignedByte(unitNormal.y), ToSignedByte(unitNormal.z)},
      glow(glows ? 127 : 0),
      color(color) {}

struct Mesh::Buffers {
    Buffers(const std::vector<Vertex>& meshVertices, const std::vector<std::uint32_t>& meshIndices) {
        using enum gl::Attribute::Type;
        constexpr std::size_t kColumn = sizeof(Vec4);
        vertices.Upload(meshVertices);
        // Most meshes have fewer corners than 16 bits can count, and their indices take half the room.
        if (meshVertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
            indexType = gl::IndexType::U16;
            indices.Upload(std::vector<std::uint16_t>(meshIndices.begin(), meshIndices.end()));
        } else {
            indices.Upload(meshIndices);
        }
        layout.Attach(vertices, sizeof(Vertex),
                      {{0, 3, Float, offsetof(Vertex, position)},
                       {1, 4, SignedByte, offsetof(Vertex, normal)},
                       {2, 4, UnsignedByte, offsetof(Vertex, color)}});
        layout.Attach(instances, sizeof(Instance),
                      {{3, 3, Float, 0},
                       {4, 3, Float, kColumn},
                       {5, 3, Float, 2 * kColumn},
                       {6, 3, Float, 3 * kColumn},
                       {7, 4, UnsignedByte, offsetof(Instance, tint)},
                       {8, 1, Float, offsetof(Instance, glow)}},
                      true);
    }

    gl::VertexArray layout = gl::VertexArray::Make();
    gl::Buffer vertices{gl::Buffer::Use::Vertices};
    gl::Buffer indices{gl::Buffer::Use::Indices};
    gl::Buffer instances{gl::Buffer::Use::Vertices};
    gl::IndexType indexType = gl::IndexType::U32;
};

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices(std::move(vertices)),
      indices(std::move(indices)),
      bounds(BoundsOf(this->vertices)),
      triangles(static_cast<int>(this->indices.size() / 3)) {}

Mesh::Mesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, UploadedOnly)
    : bounds(BoundsOf(vertices)),
      triangles(static_cast<int>(indices.size() / 3)),
      buffers(std::make_unique<Buffers>(vertices, indices)) {}

Mesh::~Mesh() = default;

std::vector<Vertex> Mesh::PlacedVertices(const Instance& instance) const {
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(instance.toWorld)));
    std::vector<Vertex> placed;
    placed.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        PackedColor color;
        for (int i = 0; i < 4; ++i) color[i] = static_cast<std::uint8_t>(vertex.color[i] * instance.tint[i] / 255);
        placed.emplace_back(Vec3(instance.toWorld * Vec4(vertex.position, 1)),
                            glm::normalize(normalToWorld * vertex.Normal()), color, vertex.glow + instance.glow > 0);
    }
    return placed;
}

void Mesh::Draw(const std::vector<Instance>& instances, int triangles) const {
    if (!buffers || !buffers->layout) buffers = std::make_unique<Buffers>(vertices, indices);
    buffers->layout.Bind();
    buffers->instances.Upload(instances, true);
    gl::DrawIndexed(0, 3 * triangles, static_cast<int>(instances.size()), buffers->indexType);
}

}  // namespace engine

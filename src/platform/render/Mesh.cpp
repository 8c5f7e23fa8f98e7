/*
 * Keeps a mesh's corners and indices compressed in memory and sends them to the GPU when it is
 * first drawn. Construction measures the bounds and packs the corners; drawing unpacks and uploads
 * them, then lets the plain copy go. Buffers that have outlived their GL device test false, so the
 * next draw builds them again from the packed bytes. A second constructor skips the packing and
 * uploads at once.
 */
#include "platform/render/Mesh.h"

#include <zstd.h>

#include <limits>
#include <span>
#include <stdexcept>

#include "platform/render/Gl.h"

namespace engine {
namespace {

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
}

// Clamps first, then rounds to the nearest step: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
std::uint8_t ToByte(float unit) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(unit) * 255));
}

// The cast cuts towards zero, so adding half with the value's own sign rounds to nearest: -1
// becomes -127.5, then -127. Nothing is clamped here, so the input must already lie within -1..1.
std::int8_t ToSignedByte(float unit) {
    return static_cast<std::int8_t>(unit * 127 + std::copysign(0.5f, unit));
}

// The corners' bytes by plane: the first byte of every vertex, then the second, and so on, and then the indices' the
// same way. The high bytes of positions and indices, the normals and the colours so fall into long runs.
template <typename T>
void Shuffle(std::span<const T> items, std::byte* out) {
    // The indices 1 and 2, lowest byte first, are 01 00 00 00 02 00 00 00 in memory and leave as
    // 01 02 followed by six zeros.
    const auto* bytes = reinterpret_cast<const std::byte*>(items.data());
    for (std::size_t plane = 0; plane < sizeof(T); ++plane) {
        for (std::size_t i = 0; i < items.size(); ++i) *out++ = bytes[i * sizeof(T) + plane];
    }
}

template <typename T>
void Unshuffle(const std::byte* in, std::span<T> items) {
    auto* bytes = reinterpret_cast<std::byte*>(items.data());
    for (std::size_t plane = 0; plane < sizeof(T); ++plane) {
        for (std::size_t i = 0; i < items.size(); ++i) bytes[i * sizeof(T) + plane] = *in++;
    }
}

std::vector<std::byte> PackCorners(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    constexpr int kQuick = 1;
    const std::size_t vertexBytes = std::span(vertices).size_bytes();
    std::vector<std::byte> planes(vertexBytes + std::span(indices).size_bytes());
    Shuffle(std::span(vertices), planes.data());
    Shuffle(std::span(indices), planes.data() + vertexBytes);
    // Sized for the worst case, so compression cannot run out of room; the surplus is given back
    // below, since the mesh holds on to this vector.
    std::vector<std::byte> packed(ZSTD_compressBound(planes.size()));
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), planes.data(), planes.size(), kQuick);
    if (ZSTD_isError(size)) throw std::runtime_error(fmt::format("Cannot pack a mesh: {}", ZSTD_getErrorName(size)));
    packed.resize(size);
    packed.shrink_to_fit();
    return packed;
}

// Both vectors must already have their final sizes: these tell how many bytes to expect and where
// the index planes begin.
void UnpackCorners(const std::vector<std::byte>& packed, Mesh::Corners& corners) {
    const std::size_t vertexBytes = std::span(corners.vertices).size_bytes();
    std::vector<std::byte> planes(vertexBytes + std::span(corners.indices).size_bytes());
    const std::size_t size = ZSTD_decompress(planes.data(), planes.size(), packed.data(), packed.size());
    if (ZSTD_isError(size) || size != planes.size()) throw std::logic_error("A packed mesh does not unpack");
    Unshuffle(planes.data(), std::span(corners.vertices));
    Unshuffle(planes.data() + vertexBytes, std::span(corners.indices));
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

// What one mesh keeps on the GPU. The constructor fills vertices and indices once; the instances
// buffer gets its storage at each draw.
struct Mesh::Buffers {
    Buffers(const std::vector<Vertex>& meshVertices, const std::vector<std::uint32_t>& meshIndices) {
        using enum gl::Attribute::Type;
        constexpr std::size_t kColumn = sizeof(Vec4);
        vertices.Upload(meshVertices);
        // Most meshes have fewer corners than 16 bits can count, and their indices take half the room.
        if (meshVertices.size() <= std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
            // 65536 corners still qualify, as their highest index is 65535.
            indexType = gl::IndexType::U16;
            indices.Upload(std::vector<std::uint16_t>(meshIndices.begin(), meshIndices.end()));
        } else {
            indices.Upload(meshIndices);
        }
        // The second attribute reads four bytes from the normal on, so glow must directly follow
        // it in Vertex and arrives as the fourth component, 127 as 1.
        layout.Attach(vertices, sizeof(Vertex),
                      {{0, 3, Float, offsetof(Vertex, position)},
                       {1, 4, SignedByte, offsetof(Vertex, normal)},
                       {2, 4, UnsignedByte, offsetof(Vertex, color)}});
        // The matrix goes over as four columns, 16 bytes apart, of which only x, y and z are read.
        // It must therefore come first in Instance.
        layout.Attach(instances, sizeof(Instance),
                      {{3, 3, Float, 0},
                       {4, 3, Float, kColumn},
                       {5, 3, Float, 2 * kColumn},
                       {6, 3, Float, 3 * kColumn},
                       {7, 4, UnsignedByte, offsetof(Instance, tint)},
                       {8, 1, Float, offsetof(Instance, glow)}},
                      true);
    }

    // Must stay the first member: making it binds it, and the index buffer uploaded in the
    // constructor is then recorded in this vertex array.
    gl::VertexArray layout = gl::VertexArray::Make();
    gl::Buffer vertices{gl::Buffer::Use::Vertices};
    gl::Buffer indices{gl::Buffer::Use::Indices};
    gl::Buffer instances{gl::Buffer::Use::Vertices};
    gl::IndexType indexType = gl::IndexType::U32;
};

// NOLINTNEXTLINE(performance-unnecessary-value-param): built meshes are moved in, and let go once packed.
Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : bounds(BoundsOf(vertices)),
      packed(PackCorners(vertices, indices)),
      vertexCount(vertices.size()),
      indexCount(indices.size()),
      triangles(static_cast<int>(indices.size() / 3)) {}

Mesh::Corners Mesh::Unpacked() const {
    Corners corners{std::vector<Vertex>(vertexCount, Vertex({}, {}, {}, false)),
                    std::vector<std::uint32_t>(indexCount)};
    UnpackCorners(packed, corners);
    return corners;
}

// Needs a current GL context, unlike the packing constructor, which makes no GL call.
Mesh::Mesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, UploadedOnly)
    : bounds(BoundsOf(vertices)),
      triangles(static_cast<int>(indices.size() / 3)),
      buffers(std::make_unique<Buffers>(vertices, indices)) {}

// Defined here because the unique_ptr can only delete Buffers where that type is complete.
Mesh::~Mesh() = default;

Mesh::Corners Mesh::Placed(const Instance& instance) const {
    Corners corners = Unpacked();
    // The inverse transpose keeps normals upright on their surface under uneven scaling: with x
    // doubled, the direction (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(instance.toWorld)));
    for (Vertex& vertex : corners.vertices) {
        PackedColor color;
        // Multiplies as fractions of 255, cutting the remainder: 200 tinted by 128 gives 100, and
        // a tint of 255 changes nothing.
        for (int i = 0; i < 4; ++i) color[i] = static_cast<std::uint8_t>(vertex.color[i] * instance.tint[i] / 255);
        vertex = Vertex(Vec3(instance.toWorld * Vec4(vertex.position, 1)),
                        glm::normalize(normalToWorld * vertex.Normal()), color, vertex.glow + instance.glow > 0);
    }
    return corners;
}

// Draws the first `triangles` triangles of the index list, once for each instance.
void Mesh::Draw(const std::vector<Instance>& instances, int triangles) const {
    if (!buffers || !buffers->layout) {
        const Corners corners = Unpacked();
        buffers = std::make_unique<Buffers>(corners.vertices, corners.indices);
    }
    buffers->layout.Bind();
    // Refills the same buffer object, so the attribute pointers set up in Buffers stay valid.
    buffers->instances.Upload(instances, true);
    gl::DrawIndexed(0, 3 * triangles, static_cast<int>(instances.size()), buffers->indexType);
}

}  // namespace engine

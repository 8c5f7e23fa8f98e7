#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

// Owning wrappers round OpenGL ES objects. Each tests false until it is made and again once its Device is gone,
// so whatever outlives a context simply makes its objects anew: `if (!texture) texture = gl::Texture(...)`.
namespace engine::gl {

// The span during which GL may be used. It frees every object still alive when it ends. Programs linked in it are
// kept in `programStore`, when one is given, and taken from there the next time, unless the last launch ended while
// the driver was taking them: then the store is dropped, and filled anew.
class Device {
public:
    explicit Device(std::filesystem::path shaderFolder, std::filesystem::path programStore = {});
    ~Device();
    // Once a frame has been drawn: a few seconds of them show that the programs taken from the store did not bring the
    // driver down.
    void FrameDrawn();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
};

class Handle {
public:
    enum class Kind { Program, Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

    Handle() = default;
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    explicit operator bool() const;
    unsigned Id() const { return id; }

private:
    Kind kind{};
    unsigned id = 0;
    unsigned generation = 0;
};

// `name`.vert and `name`.frag from the shader folder; throws with the compiler's message. The version line and default
// precisions are supplied, and `#include "file"` works. Set applies to the program in use.
class Program : public Handle {
public:
    Program() = default;
    explicit Program(std::string_view name, std::initializer_list<std::string_view> defines = {});

    void Use() const;
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;
};

// Vertex or index data. Uploading leaves it bound; bind the vertex array that is to keep an index buffer first.
class Buffer : public Handle {
public:
    enum class Use { Vertices, Indices };

    Buffer() = default;
    explicit Buffer(Use use) : Handle(Kind::Buffer), use(use) {}

    void Bind() const;
    void Upload(const void* data, std::size_t bytes, bool everyFrame = false) const;
    template <class T>
    void Upload(const std::vector<T>& items, bool everyFrame = false) const {
        Upload(items.data(), items.size() * sizeof(T), everyFrame);
    }

private:
    Use use{};
};

struct Attribute {
    enum class Type { Float, UnsignedByte, SignedByte };  // bytes reach the shader as 0..1 and -1..1

    int location;
    int components;
    Type type;
    std::size_t offset;
};

class VertexArray : public Handle {
public:
    static VertexArray Make();  // and binds it

    void Bind() const;
    void Attach(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                bool perInstance = false) const;

private:
    using Handle::Handle;
};

// Filtered linearly and clamped unless told to repeat. A depth texture is read through a shadow sampler.
class Texture : public Handle {
public:
    enum class Format { Rgba, Red, RedFloat, Depth };

    Texture() = default;
    Texture(glm::ivec2 size, Format format, const void* pixels = nullptr);

    void Bind(int unit = 0) const;
    void Write(glm::ivec2 at, glm::ivec2 extent, const void* pixels) const;
    void Repeat() const;
    // Gives the picture at half the size of the level before; the texture has as many levels as the last one given.
    void SetMipmap(int level, const void* pixels) const;
    glm::ivec2 Size() const { return size; }

private:
    glm::ivec2 size{};
    Format format{};
};

// Something to draw into.
class Target : public Handle {
public:
    enum class Layout { Color, ColorAndDepth, MultisampledColorAndDepth, Depth };

    Target() = default;
    Target(glm::ivec2 size, Layout layout);

    void Bind() const;  // also sets the viewport
    void CopyColorTo(const Target& other) const;
    void CopyColorToWindow(glm::ivec2 windowPixels) const;
    std::vector<std::uint8_t> ReadPixels() const;   // RGBA, top row first
    const Texture& Image() const { return image; }  // none when multisampled
    glm::ivec2 Size() const { return size; }

private:
    glm::ivec2 size{};
    Texture image;
    Handle colorSamples;
    Handle depth;
};

// The window's own picture, the one the next swap shows.
void BindWindow(glm::ivec2 windowPixels);                             // also sets the viewport
std::vector<std::uint8_t> ReadWindowPixels(glm::ivec2 windowPixels);  // RGBA, top row first

// Whether the pictures are drawn by the processor, where every sample costs as much as a pixel.
bool IsSoftwareRenderer();

// Draws one triangle over the whole target, for a program that places its corners itself. Not counted in the stats.
void DrawOverTarget();

struct Stats {
    int triangles = 0;
    int drawCalls = 0;
};

// Counted by the two calls below, and reset by the renderer as a frame begins.
inline Stats stats;

// How the programs made so far came to be: from their sources, or handed back from the store.
struct ProgramCounts {
    int compiled = 0;
    int stored = 0;
};
inline ProgramCounts programs;
// Lets the driver free what it keeps for compiling; the next program to be compiled makes it again.
void ReleaseCompiler();

void DrawTriangles(int firstVertex, int vertexCount);
// The width of the indices in the bound index buffer.
enum class IndexType { U16, U32 };
void DrawIndexed(int firstIndex, int indexCount, int instances = 1, IndexType type = IndexType::U32);

}  // namespace engine::gl

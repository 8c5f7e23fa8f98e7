#include "platform/render/Gl.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/scene/Log.h"
#include "platform/storage/Files.h"

namespace engine::gl {
namespace {

using Kind = Handle::Kind;

constexpr int kSamples = 4;
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";

unsigned currentGeneration = 1;
std::filesystem::path shaders;
std::filesystem::path programStore;
std::set<std::pair<Kind, GLuint>> alive;

GLuint Create(Kind kind) {
    GLuint id = 0;
    switch (kind) {
        case Kind::Program: id = glCreateProgram(); break;
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    }
    return id;
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers.
}

void Delete(Kind kind, GLuint id) {
    switch (kind) {
        case Kind::Program: glDeleteProgram(id); break;
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    }
}

std::string ReadShader(const std::string& name) {
    constexpr std::string_view kInclude = "#include \"";
    std::ifstream file(shaders / name);
    if (!file) throw std::runtime_error(fmt::format("Cannot read the shader {}", (shaders / name).string()));

    std::string source;
    for (std::string line; std::getline(file, line);) {
        const bool includes = line.starts_with(kInclude);
        source += includes ? ReadShader(line.substr(kInclude.size(), line.rfind('"') - kInclude.size())) : line + '\n';
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& name, const std::string& source) {
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it now lives as long as the program

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("The shader {} does not compile: {}", name, message.data()));
}

// A program as the driver linked it, kept in the data folder. Handing it back at the next launch spares the shader
// compiler, which keeps 7 MB of tables once it has run. A stored program is only ever taken by the driver and the
// sources that made it, so an update of either links the program anew.
//
// The driver checks what it is handed only by a length and a checksum of its own, which a damaged file can carry as
// well, and may then die or hang inside the call, where nothing of ours runs, or when the program first draws, which a
// renderer may do only as the frame is shown. So a mark stands in the store from just before the first program is
// handed over until a few seconds of frames have been drawn with them, by when the loading bar has gone and every
// program has drawn the park: a launch that finds it follows one that did not get through, and drops the store. A
// damaged store costs one launch, not every launch.
class StoredProgram {
public:
    StoredProgram(std::string_view name, std::initializer_list<std::string_view> defines, std::string_view sources) {
        if (programStore.empty()) return;
        std::string fileName(name);
        for (const std::string_view define : defines) fileName += fmt::format("-{}", define);
        file = programStore / (fileName + ".program");
        const auto text = [](GLenum which) { return reinterpret_cast<const char*>(glGetString(which)); };
        fingerprint = Fingerprint(fmt::format("{}\n{}\n{}", text(GL_RENDERER), text(GL_VERSION), sources));
    }

    // False when there is none, when no mark can be written, or when the driver no longer takes it; the program is then
    // as it was made.
    bool Load(GLuint program) const {
        if (file.empty()) return false;
        const std::optional<std::string> bytes = Files::Read(file, kMostBytes);
        Header header{};
        if (!bytes || bytes->size() <= sizeof header) return false;
        std::memcpy(&header, bytes->data(), sizeof header);
        if (header.fingerprint != fingerprint || !MarkHandingOver()) return false;
        const std::string_view binary = std::string_view(*bytes).substr(sizeof header);
        glProgramBinary(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        return linked == GL_TRUE;
    }

    // A store that cannot be written is named once, and then left alone until the next launch.
    void Save(GLuint program) const {
        GLint length = 0;
        if (!file.empty() && isStoring) glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
        if (length <= 0 || static_cast<std::size_t>(length) > kMostBytes) return;
        Header header{.fingerprint = fingerprint};
        std::string bytes(sizeof header + length, '\0');
        glGetProgramBinary(program, length, &length, &header.format, bytes.data() + sizeof header);
        std::memcpy(bytes.data(), &header, sizeof header);
        bytes.resize(sizeof header + length);
        std::error_code error;
        std::filesystem::create_directories(programStore, error);
        if (error) {
            Log::Warning("Cannot keep the shader programs in {}: {}. Each launch links them anew.",
                         programStore.string(), error.message());
        }
        isStoring = !error && Files::Write(file, bytes);
    }

    // As a launch begins.
    static void Open() {
        isStoring = true;
        isHandingOver = false;
        // Only in a folder of the game's own: through a link, the dropping would remove files outside the data folder.
        std::error_code error;
        if (programStore.empty() ||
            !std::filesystem::is_directory(std::filesystem::symlink_status(programStore, error)) ||
            !std::filesystem::exists(std::filesystem::symlink_status(Mark(), error))) {
            return;
        }
        for (const auto& stored : Files::List(programStore, ".program")) std::filesystem::remove(stored, error);
        // A mark that cannot be removed cannot be written either, so nothing is handed over while it stands.
        if (!std::filesystem::remove(Mark(), error)) return;
        Log::Warning(
            "The last launch stopped while the graphics driver took the shader programs kept in {}, so they "
            "are dropped and linked anew.",
            programStore.string());
    }

    // Once a frame has been drawn, or as the device ends: the driver has taken, and drawn with, every program handed to
    // it so far once enough frames have passed.
    static void Drawn(bool isEnd) {
        if (!isHandingOver || (++framesSinceHandedOver < kFramesToTrust && !isEnd)) return;
        isHandingOver = false;
        std::error_code ignored;
        std::filesystem::remove(Mark(), ignored);
    }

private:
    struct Header {
        std::uint64_t fingerprint = 0;
        GLenum format = 0;
        std::uint32_t unused = 0;  // written as zeros, not as whatever padding held
    };
    static constexpr std::size_t kMostBytes = std::size_t{4} << 20;
    // A few seconds at 60 frames a second.
    static constexpr int kFramesToTrust = 240;

    static std::filesystem::path Mark() { return programStore / "handing-over"; }
    // Written and synced before the driver is handed anything: without the mark, nothing is handed over.
    static bool MarkHandingOver() {
        if (!isHandingOver) isHandingOver = Files::Write(Mark(), "");
        framesSinceHandedOver = 0;
        return isHandingOver;
    }

    // FNV-1a: the same on every run, unlike std::hash.
    static std::uint64_t Fingerprint(std::string_view text) {
        std::uint64_t hash = 0xcbf29ce484222325;
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        return hash;
    }

    std::filesystem::path file;
    std::uint64_t fingerprint = 0;
    // For this launch: whether the mark stands, and whether the store may still be written.
    static inline bool isHandingOver = false;
    static inline int framesSinceHandedOver = 0;
    static inline bool isStoring = true;
};

GLenum BindingOf(Buffer::Use use) {
    return use == Buffer::Use::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

struct PixelFormat {
    GLint stored;
    GLenum channels;
    GLenum type;
};

PixelFormat PixelFormatOf(Texture::Format format) {
    if (format == Texture::Format::Rgba) return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    if (format == Texture::Format::Red) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == Texture::Format::RedFloat) return {GL_R16F, GL_RED, GL_FLOAT};
    return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
}

Handle AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    Handle buffer(Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

void CopyColor(const Target& from, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, from.Size().x, from.Size().y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      from.Size() == toSize ? GL_NEAREST : GL_LINEAR);
}

std::vector<std::uint8_t> ReadFramebuffer(GLuint framebuffer, glm::ivec2 size) {
    const std::ptrdiff_t rowBytes = size.x * 4;
    std::vector<std::uint8_t> pixels(rowBytes * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int row = 0; row < size.y / 2; ++row) {
        const auto top = pixels.begin() + row * rowBytes;
        std::swap_ranges(top, top + rowBytes, pixels.end() - (row + 1) * rowBytes);
    }
    return pixels;
}

}  // namespace

Device::Device(std::filesystem::path shaderFolder, std::filesystem::path store) {
    shaders = std::move(shaderFolder);
    programStore = std::move(store);
    StoredProgram::Open();
}

void Device::FrameDrawn() {
    StoredProgram::Drawn(false);
}

Device::~Device() {
    StoredProgram::Drawn(true);
    for (const auto& [kind, id] : alive) Delete(kind, id);
    alive.clear();
    ++currentGeneration;
}

Handle::Handle(Kind kind) : kind(kind), id(Create(kind)), generation(currentGeneration) {
    alive.emplace(kind, id);
}

Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    std::swap(generation, other.generation);
    return *this;
}

Handle::~Handle() {
    if (!*this) return;
    alive.erase({kind, id});
    Delete(kind, id);
}

Handle::operator bool() const {
    return generation == currentGeneration;
}

Program::Program(std::string_view name, std::initializer_list<std::string_view> defines) : Handle(Kind::Program) {
    std::string preamble(kPreamble);
    for (const std::string_view define : defines) preamble += fmt::format("#define {}\n", define);
    const std::string vertex = preamble + ReadShader(fmt::format("{}.vert", name));
    const std::string fragment = preamble + ReadShader(fmt::format("{}.frag", name));
    const StoredProgram stored(name, defines, vertex + '\0' + fragment);
    if (stored.Load(Id())) {
        ++programs.stored;
        return;
    }

    AttachShader(Id(), GL_VERTEX_SHADER, fmt::format("{}.vert", name), vertex);
    AttachShader(Id(), GL_FRAGMENT_SHADER, fmt::format("{}.frag", name), fragment);
    glLinkProgram(Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(Id(), message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("The shader {} does not link: {}", name, message.data()));
    }
    ++programs.compiled;
    stored.Save(Id());
}

void ReleaseCompiler() {
    glReleaseShaderCompiler();
}

void Program::Use() const {
    glUseProgram(Id());
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(Id(), uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(Id(), uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(Id(), uniform), 1, GL_FALSE, &value[0].x);
}

void Buffer::Bind() const {
    glBindBuffer(BindingOf(use), Id());
}

void Buffer::Upload(const void* data, std::size_t bytes, bool everyFrame) const {
    Bind();
    glBufferData(BindingOf(use), static_cast<GLsizeiptr>(bytes), data, everyFrame ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

VertexArray VertexArray::Make() {
    VertexArray array(Kind::VertexArray);
    array.Bind();
    return array;
}

void VertexArray::Bind() const {
    glBindVertexArray(Id());
}

void VertexArray::Attach(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                         bool perInstance) const {
    constexpr std::array<GLenum, 3> kTypes{GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    Bind();
    buffer.Bind();
    for (const auto& [location, components, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, kTypes[static_cast<int>(type)], type != Attribute::Type::Float,
                              static_cast<GLsizei>(stride), BufferOffset(offset));
        glVertexAttribDivisor(location, perInstance ? 1 : 0);
    }
}

Texture::Texture(glm::ivec2 size, Format format, const void* pixels)
    : Handle(Kind::Texture), size(size), format(format) {
    const auto [stored, channels, type] = PixelFormatOf(format);
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, stored, size.x, size.y, 0, channels, type, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::Write(glm::ivec2 at, glm::ivec2 extent, const void* pixels) const {
    const PixelFormat layout = PixelFormatOf(format);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, extent.x, extent.y, layout.channels, layout.type, pixels);
}

void Texture::Repeat() const {
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void Texture::SetMipmap(int level, const void* pixels) const {
    const auto [stored, channels, type] = PixelFormatOf(format);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, level, stored, size.x >> level, size.y >> level, 0, channels, type, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Target::Target(glm::ivec2 size, Layout layout) : Handle(Kind::Framebuffer), size(size) {
    Bind();
    const bool multisampled = layout == Layout::MultisampledColorAndDepth;
    if (multisampled) {
        colorSamples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    } else {
        const bool depthOnly = layout == Layout::Depth;
        image = Texture(size, depthOnly ? Texture::Format::Depth : Texture::Format::Rgba);
        glFramebufferTexture2D(GL_FRAMEBUFFER, depthOnly ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               image.Id(), 0);
    }
    if (multisampled || layout == Layout::ColorAndDepth) {
        depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, multisampled ? kSamples : 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver refuses a {}x{} render target", size.x, size.y));
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    glViewport(0, 0, size.x, size.y);
}

void Target::CopyColorTo(const Target& other) const {
    CopyColor(*this, other.Id(), other.size);
}

void Target::CopyColorToWindow(glm::ivec2 windowPixels) const {
    CopyColor(*this, 0, windowPixels);
}

std::vector<std::uint8_t> Target::ReadPixels() const {
    return ReadFramebuffer(Id(), size);
}

void BindWindow(glm::ivec2 windowPixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowPixels.x, windowPixels.y);
}

std::vector<std::uint8_t> ReadWindowPixels(glm::ivec2 windowPixels) {
    return ReadFramebuffer(0, windowPixels);
}

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* kind) { return renderer.find(kind) != std::string_view::npos; });
}

void DrawOverTarget() {
    static VertexArray none;
    if (!none) none = VertexArray::Make();
    none.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void DrawTriangles(int firstVertex, int vertexCount) {
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    ++stats.drawCalls;
    stats.triangles += vertexCount / 3;
}

void DrawIndexed(int firstIndex, int indexCount, int instances, IndexType type) {
    const bool isShort = type == IndexType::U16;
    const std::size_t size = isShort ? sizeof(GLushort) : sizeof(GLuint);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, isShort ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * size), instances);
    ++stats.drawCalls;
    stats.triangles += indexCount / 3 * instances;
}

}  // namespace engine::gl

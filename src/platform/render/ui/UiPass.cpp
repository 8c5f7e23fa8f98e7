/*
 * Draws the whole UI in one pass: each frame it surveys the shown elements, lets their graphics
 * paint triangles into a batch and pictures into an atlas, uploads both, and submits the batch. If
 * the atlas runs full, the same elements are painted again into a fresh one, which grows until
 * they fit or it can grow no more. Nothing is uploaded before that settles, because the batch
 * holds places in the atlas.
 */
#include "platform/render/ui/UiPass.h"

#include <GLES3/gl3.h>

#include "platform/host/Screen.h"
#include "platform/render/Gl.h"
#include "platform/render/ui/Atlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Survey.h"
#include "platform/ui/UiPainter.h"

namespace engine {
namespace {

constexpr int kSmallAtlas = 2048;
constexpr int kLargeAtlas = 4096;
// Beyond this the pictures of a few windows would fill the small atlas.
constexpr float kLargestScaleForSmallAtlas = 0.7f;
// An atlas starts a quarter of its width high, and grows an eighth of its width at a time until it is square, and only
// then wider: each texel costs four bytes whether anything lies on it or not.
constexpr int kFirstRowsPerWidth = 4;
constexpr int kGrowthRowsPerWidth = 8;

// Needs a current GL context. A GPU that takes 16384 still gives 4096, and one that takes only
// 2048 gives 2048.
int LargeAtlasSide() {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return std::min(largest, kLargeAtlas);
}

// The small atlas starts at 2048 by 512, which is 4 MiB, and the large one at 4096 by 1024, which
// is 16 MiB.
glm::ivec2 FirstAtlasSize() {
    const int width = Canvas::ScreenScale() > kLargestScaleForSmallAtlas ? LargeAtlasSide() : kSmallAtlas;
    return {width, width / kFirstRowsPerWidth};
}

// Taller up to square, then wider; none once it is the largest square the GPU takes.
std::optional<glm::ivec2> GrownAtlasSize(glm::ivec2 size) {
    // A width of 2048 goes from 512 rows to 768, 1024 and on to 2048. Where the GPU allows it,
    // next comes 4096 by 2048, which grows by 512 rows at a time to 4096 by 4096.
    if (size.y < size.x) return glm::ivec2(size.x, std::min(size.y + size.x / kGrowthRowsPerWidth, size.x));
    if (const int largest = LargeAtlasSide(); size.x < largest) return glm::ivec2(largest, size.y);
    return std::nullopt;
}

// Puts back the framebuffer and the viewport, which sprite painters may change.
class TargetKeeper {
public:
    TargetKeeper() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    ~TargetKeeper() {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }

private:
    GLint framebuffer = 0;
    GLint viewport[4] = {};
};

}  // namespace

struct UiPass::State {
    State();
    void Paint(const std::vector<ShownElement>& elements);
    void StartAtlasOver(glm::ivec2 size, const std::vector<ShownElement>& elements);
    void Upload();
    void Submit() const;

    Atlas atlas{FirstAtlasSize()};
    UiBatch batch;
    gl::Texture texture;
    gl::Program full{"ui"};
    gl::Program plain{"ui", {"PLAIN"}};
    gl::VertexArray vertexArray = gl::VertexArray::Make();
    gl::Buffer vertices{gl::Buffer::Use::Vertices};
    gl::Buffer indices{gl::Buffer::Use::Indices};
};

// Each row gives shader location, component count, type and offset, so a change to UiVertex has to
// be made here and in the shader as well. The colours are packed in one integer but read as four
// bytes.
UiPass::State::State() {
    using enum gl::Attribute::Type;
    vertexArray.Attach(vertices, sizeof(UiVertex),
                       {{0, 2, Float, offsetof(UiVertex, position)},
                        {1, 2, Float, offsetof(UiVertex, uv)},
                        {2, 2, Float, offsetof(UiVertex, fromCenter)},
                        {3, 4, Float, offsetof(UiVertex, box)},
                        {4, 4, Float, offsetof(UiVertex, coverage)},
                        {5, 4, UnsignedByte, offsetof(UiVertex, color)},
                        {6, 4, UnsignedByte, offsetof(UiVertex, borderColor)}});
}

// May run several times in a frame, so it starts by emptying the batch. The keeper puts the
// caller's target back on every way out, even if a painter throws.
void UiPass::State::Paint(const std::vector<ShownElement>& elements) {
    const TargetKeeper keeper;
    batch.Clear();
    for (const ShownElement& element : elements) {
        const Graphic* graphic = element.rect->Parts().graphic;
        if (!graphic || !graphic->IsEnabled() || element.alpha <= 0 || element.placement.IsFlat()) continue;
        UiPainter painter(atlas, batch);
        painter.placement = element.placement;
        painter.clip = element.clip;
        painter.alpha = element.alpha;
        painter.grey = element.grey;
        painter.restingScale = element.inWorld ? 0 : Canvas::ScreenScale();
        graphic->Paint(painter, element.rect->LocalRect());
    }
}

// The batch refers to places in the old atlas, so it is useless once that is replaced, and
// everything has to be painted again.
void UiPass::State::StartAtlasOver(glm::ivec2 size, const std::vector<ShownElement>& elements) {
    atlas = Atlas(size, std::move(atlas));
    Paint(elements);
}

void UiPass::State::Upload() {
    if (const glm::ivec2 size = atlas.Size(); texture.Size() != size)
        texture = gl::Texture(size, gl::Texture::Format::Rgba);
    for (const auto& [corner, pixels] : atlas.TakeUploads()) {
        texture.Write(corner, {pixels->width, pixels->height}, pixels->rgba.data());
    }
    // In GL the index buffer's binding belongs to the vertex array, so the array is bound before
    // the buffers are filled. Submit binds none itself and relies on this one.
    vertexArray.Bind();
    vertices.Upload(batch.vertices, true);
    indices.Upload(batch.indices, true);
}

void UiPass::State::Submit() const {
    // Order alone decides what covers what: the runs are drawn as they were painted, back to
    // front.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are already multiplied by their alpha. Half-transparent white over a grey of 0.2
    // gives 0.5 + 0.2 * (1 - 0.5) = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    texture.Bind();
    // Uniforms belong to a program, so both need the size, whichever of them the runs use.
    for (const gl::Program* program : {&full, &plain}) {
        program->Use();
        program->Set("screenSize", Vec2(Screen::Size()));
    }
    for (const UiBatch::Run& run : batch.runs) {
        (run.shading == UiBatch::Shading::Plain ? plain : full).Use();
        gl::DrawIndexed(static_cast<int>(run.firstIndex), static_cast<int>(run.indexCount));
    }
}

UiPass::UiPass() : state(std::make_unique<State>()) {}

// Defined here because State is incomplete in the header, and the unique_ptr needs its full type
// to delete it.
UiPass::~UiPass() = default;

void UiPass::Draw() {
    const std::vector<ShownElement> elements = SurveyUi();
    state->Paint(elements);
    // Old pictures may be what fills it: first start over at the same size.
    if (state->atlas.IsFull()) state->StartAtlasOver(state->atlas.Size(), elements);
    while (state->atlas.IsFull()) {
        const std::optional<glm::ivec2> grown = GrownAtlasSize(state->atlas.Size());
        // At the largest size the frame goes ahead with the last batch, painted while the atlas
        // was full.
        if (!grown) break;
        state->StartAtlasOver(*grown, elements);
    }
    state->Upload();
    state->Submit();
}

}  // namespace engine

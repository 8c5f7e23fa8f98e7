/*
 * Gathers blob shadows, lines and particles into one list of triangle corners and draws them with
 * a single call. Each kind is reduced to quads by AddQuad, which drops those out of view and picks
 * the shape's picture from one shared texture strip. Because all quads share program and texture,
 * what differs between them travels in the corners. The list is rebuilt on every Draw and keeps
 * its order: shadows, then lines, then particles.
 */
#include "platform/render/EffectsPass.h"

#include <GLES3/gl3.h>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleShapes.h"

namespace engine {
namespace {

using Shape = ParticleStyle::Shape;

constexpr int kShapePixels = 64;
constexpr int kSmallestMipmap = 2;  // smaller ones would run the shapes together
constexpr Color kBlobColor = Rgb(0x1C2858, 0.5f);
constexpr float kBlobLift = 0.06f;
constexpr float kBlobPenumbra = 1.5f;

// Every shape, side by side.
std::vector<std::uint8_t> StripPixels(int height) {
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(height) * height * kParticleShapeCount);
    for (int i = 0; i < kParticleShapeCount; ++i) {
        const std::vector<std::uint8_t> shape = ShapeCoverage(static_cast<Shape>(i), height);
        for (int y = 0; y < height; ++y) {
            // Copies one row of one shape. A strip row holds that row of every shape in turn, so
            // shape i begins i * height bytes into it.
            std::copy_n(&shape[y * height], height, &strip[(y * kParticleShapeCount + i) * height]);
        }
    }
    return strip;
}

gl::Texture ShapeStrip() {
    gl::Texture strip({kShapePixels * kParticleShapeCount, kShapePixels}, gl::Texture::Format::Red,
                      StripPixels(kShapePixels).data());
    // The smaller levels, 32 and 16 pixels high, are drawn afresh at their size instead of
    // averaged down from the large one.
    for (int level = 1; level <= kSmallestMipmap; ++level)
        strip.SetMipmap(level, StripPixels(kShapePixels >> level).data());
    return strip;
}

}  // namespace

EffectsPass::EffectsPass() : shapes(ShapeStrip()) {
    using enum gl::Attribute::Type;
    layout.Attach(buffer, sizeof(Corner),
                  {{0, 3, Float, offsetof(Corner, position)},
                   {1, 2, Float, offsetof(Corner, uv)},
                   {2, 4, Float, offsetof(Corner, color)}});
}

void EffectsPass::Draw(const Camera& camera) {
    const Quat facing = camera.GetObject().Rotation();
    // Must be set before the first AddQuad, which tests against it.
    frustum = Frustum(camera.ViewProjection());
    corners.clear();
    BlobShadow::all.ForEach([&](const BlobShadow& blob) {
        const Mat4& pose = blob.GetObject().WorldMatrix();
        // The length of the matrix's first column is the object's scale along x, so the blob grows
        // with it.
        const float reach = blob.radius * kBlobPenumbra * glm::length(Vec3(pose[0]));
        // Built from the world's axes, so the shadow stays level however its object is turned.
        AddQuad(Vec3(pose[3]) + kUp * kBlobLift, kRight * reach, kForward * reach, Shape::Glow, kBlobColor);
    });
    LineRenderer::all.ForEach([&](const LineRenderer& line) { AddLine(line, facing * kForward); });
    Particles::all.ForEach([&](const Particles& particles) {
        if (particles.Count() > 0 && !particles.isInCanvas) AddParticles(particles, facing);
    });
    if (corners.empty()) return;

    // Quads may show either side: flat particles and shadows do not turn towards the camera.
    glDisable(GL_CULL_FACE);
    program.Use();
    program.Set("viewProjection", camera.ViewProjection());
    shapes.Bind();
    layout.Bind();
    buffer.Upload(corners, true);
    gl::DrawTriangles(0, static_cast<int>(corners.size()));
}

void EffectsPass::AddLine(const LineRenderer& line, Vec3 forward) {
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        // Half the segment serves as the quad's up vector, and the end point minus it is the
        // middle.
        const Vec3 half = (line.points[i] - line.points[i - 1]) * 0.5f;
        // Perpendicular to both the segment and the view direction, so the line shows its full
        // width to the camera.
        const Vec3 side = glm::cross(half, forward);
        // Zero for a repeated point or a segment seen exactly end on; normalising it would give
        // NaN.
        if (side == Vec3(0)) continue;
        AddQuad(line.points[i] - half, glm::normalize(side) * (line.width / 2), half, Shape::Square, line.color);
    }
}

void EffectsPass::AddParticles(const Particles& particles, Quat facing) {
    const ParticleStyle& style = particles.style;
    // Flat particles lie in the ground plane, the others in the camera's.
    const Quat plane = style.liesFlat ? AngleAxis(90, kRight) : facing;
    for (const Particles::Speck& speck : particles.Specks()) {
        const auto [center, right, up] = speck.QuadIn(plane);
        AddQuad(center, right, up, style.shape, speck.color, style.additive);
    }
}

void EffectsPass::AddQuad(Vec3 center, Vec3 right, Vec3 up, Shape shape, Color color, bool additive) {
    // The half size of the axis-aligned box round the quad, whichever way it is turned.
    const Vec3 reach = glm::abs(right) + glm::abs(up);
    if (!frustum.Sees({center - reach, center + reach})) return;

    // Where blending scales the background by 1 - alpha, halving alpha lets more of it through, so
    // additive quads brighten. An alpha of 0.8 scales the colour by 0.8 but is stored as 0.4.
    const Color premultiplied{color.r * color.a, color.g * color.a, color.b * color.a,
                              additive ? color.a / 2 : color.a};
    // Two triangles that share a diagonal, written out as six corners because the draw uses no
    // indices.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
        // A square is solid to its edge, so it reads only the middle of its picture.
        const Vec2 inShape = 0.5f + corner * (shape == Shape::Square ? 0.0f : 0.5f);
        // Moves the position within one picture to its place in the strip: the middle of shape 2
        // lies at u = 2.5 / kParticleShapeCount.
        const Vec2 uv((static_cast<float>(shape) + inShape.x) / kParticleShapeCount, inShape.y);
        corners.push_back({center + right * corner.x + up * corner.y, uv, premultiplied});
    }
}

}  // namespace engine

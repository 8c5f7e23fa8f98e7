/*
 * Keeps a depth map of the heights that block the sun, laid out on the ground where the light
 * lands. Cover or Follow first provides the map, RedrawStill fills in what is blank or changed,
 * RedrawMoving adds the moving casters on top, and Light hands the result to a shader. The patch
 * under the moving casters is shared state: it has to be put back before the still map is copied
 * or redrawn, or moving shadows would stay behind in it. Patches are counted in texels from the
 * map's lower corner, with an exclusive far end.
 */
#include "platform/render/Sunlight.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr int kLargestMap = 4096;
constexpr int kShadowUnit = 1;
constexpr int kSoftShadowTaps = 3;
constexpr float kLowest = -20, kHighest = 100;
constexpr float kLowestGround = -2;
// How much further than the farthest corner of the view a map reaches from the view's middle.
constexpr float kRoomToTurn = 1.25f;

const gl::Program& CasterProgram() {
    static gl::Program program;
    if (!program) program = gl::Program("shadow");
    return program;
}

}  // namespace

// To (x and z where the light lands at height 0, height).
Mat4 Sunlight::Flatten() const {
    // With the sun towards (-0.55, 0.85, -0.24), a point 10 above the origin lands at x = 10 *
    // 0.55 / 0.85 = 6.47 and z = 2.82, and keeps 10 as its third coordinate. The sun's height
    // divides here, so it must not be 0.
    return {Vec4(1, 0, 0, 0), Vec4(-towardsSun.x / towardsSun.y, -towardsSun.z / towardsSun.y, 1, 0), Vec4(0, 1, 0, 0),
            Vec4(0, 0, 0, 1)};
}

Mat4 Sunlight::Projection(const Patch& patch) const {
    const Vec2 from = Vec2(covered.min) + Vec2(patch.from) * texel;
    const Vec2 to = Vec2(covered.min) + Vec2(patch.to) * texel;
    // Near is the highest and far the lowest: height 100 gets depth 0 and height -20 gets depth 1,
    // so the higher of two casters is the nearer. Casters outside that range are clipped.
    return glm::orthoLH_NO(from.x, to.x, from.y, to.y, kHighest, kLowest) * Flatten();
}

// It keeps off the map's rim, which stands for everything beyond and so has to stay lit.
Sunlight::Patch Sunlight::PatchUnder(const Bounds& space) const {
    if (space.Empty()) return {};
    const Bounds flat = space.Transformed(Flatten());
    const auto place = [&](Vec3 point, float slack) {
        return glm::ivec2(glm::clamp(Vec2(point - covered.min) / texel + slack, Vec2(1), Vec2(still.Size() - 1)));
    };
    // One texel of slack before and two after, as the far end is exclusive: a shadow from 10.4 to
    // 12.6 gives 9 to 14. A space well off the map has both ends clamped to the same edge and
    // comes out empty.
    return {place(flat.min, -1), place(flat.max, 2)};
}

Bounds Sunlight::WithShadow(Bounds caster) const {
    // The way light travels from the caster's top down to the lowest ground. A top at 8 drops 10;
    // one at -2 or lower adds nothing.
    const Vec3 fall = towardsSun * (std::max(0.0f, caster.max.y - kLowestGround) / towardsSun.y);
    const Vec3 low(caster.min.x, caster.max.y, caster.min.z);
    caster.Add(Bounds{low - fall, caster.max - fall});
    return caster;
}

bool Sunlight::Cover(const Bounds& space, float texelSize, float margin) {
    const Bounds needed = (space.Empty() ? Bounds{Vec3(0), Vec3(0)} : space).Transformed(Flatten());
    const bool fits =
        glm::all(glm::lessThanEqual(covered.min, needed.min) && glm::lessThanEqual(needed.max, covered.max));
    if (still && fits) return false;

    covered = {needed.min - margin, needed.max + margin};
    // Beyond the largest map the texels grow instead: 500 units at 0.1 would need 5000, so 4096 of
    // them become 0.122 wide each.
    const glm::ivec2 size(glm::min(glm::ceil(Vec2(covered.Size()) / texelSize), Vec2(kLargestMap)));
    texel = Vec2(covered.Size()) / Vec2(size);
    overdrawn = {};
    blank.clear();
    setAside = {};
    still = gl::Target(size, gl::Target::Layout::Depth);
    glClear(GL_DEPTH_BUFFER_BIT);
    return true;
}

void Sunlight::Follow(const Bounds& space, const Bounds& seen, float texelSize, float margin) {
    const Bounds flatSpace = (space.Empty() ? Bounds{Vec3(0), Vec3(0)} : space).Transformed(Flatten());
    const Bounds whole{flatSpace.min - margin, flatSpace.max + margin};
    const Bounds flatSeen = seen.Empty() ? whole : seen.Transformed(Flatten());
    const Vec2 from = glm::max(Vec2(whole.min), Vec2(flatSeen.min));
    const Vec2 to = glm::max(glm::min(Vec2(whole.max), Vec2(flatSeen.max)), from);
    const bool isOnGrid = texel == Vec2(texelSize);
    if (still && isOnGrid &&
        glm::all(glm::lessThanEqual(Vec2(covered.min), from) && glm::lessThanEqual(to, Vec2(covered.max))))
        return;

    // A square round the middle of the view, which turning the camera about it never leaves, on whole texels.
    const Vec2 middle = (from + to) * 0.5f;
    // Half the diagonal, plus a quarter: a view of 60 by 80 has a diagonal of 100 and so a reach
    // of 62.5.
    const float reach = std::max(glm::length(to - from) * 0.5f * kRoomToTurn, texelSize);
    const Vec2 low = glm::floor(glm::max(middle - reach, Vec2(whole.min)) / texelSize);
    const Vec2 high = glm::ceil(glm::min(middle + reach, Vec2(whole.max)) / texelSize);
    const glm::ivec2 size = glm::clamp(glm::ivec2(high - low), 3, kLargestMap);

    // This has to happen before the swap, since the overdrawn patch is counted in the old map's
    // texels and its moving shadows must not be taken over as still ones.
    PutBack();
    const gl::Target old = std::exchange(still, gl::Target(size, gl::Target::Layout::Depth));
    const Vec2 oldCorner(covered.min);
    covered = {Vec3(low * texelSize, whole.min.z), Vec3((low + Vec2(size)) * texelSize, whole.max.z)};
    texel = Vec2(texelSize);
    setAside = {};
    glClear(GL_DEPTH_BUFFER_BIT);
    if (old && isOnGrid) return TakeOver(old, oldCorner);
    blank = {{{1, 1}, size - 1}};
}

// Copies what the old map shares with this one, and leaves the rest to be drawn. Neither rim is copied: each stands for
// everything beyond its map, so is always lit.
void Sunlight::TakeOver(const gl::Target& old, Vec2 oldCorner) {
    const glm::ivec2 size = still.Size();
    const glm::ivec2 shift(glm::round((oldCorner - Vec2(covered.min)) / texel));
    // If the new map begins 30 texels further right and both are 100 wide, shift.x is -30 and
    // columns 1 up to 69 are copied, leaving 69 up to 99 blank. Without any overlap the far end is
    // clamped to the near one, and the strips below add up to the whole map within its rim.
    const glm::ivec2 from = glm::clamp(shift + 1, glm::ivec2(1), size - 1);
    const glm::ivec2 to = glm::clamp(shift + old.Size() - 1, from, size - 1);
    blank.clear();
    const auto leave = [&](glm::ivec2 a, glm::ivec2 b) {
        if (a.x < b.x && a.y < b.y) blank.push_back({a, b});
    };
    leave({1, 1}, {from.x, size.y - 1});
    leave({to.x, 1}, size - 1);
    leave({from.x, 1}, {to.x, from.y});
    leave({from.x, to.y}, {to.x, size.y - 1});
    if (from.x >= to.x || from.y >= to.y) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, old.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, still.Id());
    glBlitFramebuffer(from.x - shift.x, from.y - shift.y, to.x - shift.x, to.y - shift.y, from.x, from.y, to.x, to.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void Sunlight::RedrawStill(const Bounds& changed, const DrawCasters& draw) {
    std::vector<Patch> patches = std::exchange(blank, {});
    patches.push_back(PatchUnder(changed));
    for (const Patch& patch : patches) {
        if (patch.Empty()) continue;
        // Otherwise the copy set aside earlier would later be laid over what is drawn here. After
        // the first patch this does nothing.
        PutBack();
        DrawInto(still, patch, [&](const Frustum& frustum) {
            // The scissor set by DrawInto keeps this clear within the patch.
            glClear(GL_DEPTH_BUFFER_BIT);
            draw(frustum);
        });
    }
}

void Sunlight::RedrawMoving(const Bounds& casters, const DrawCasters& draw) {
    PutBack();
    overdrawn = PatchUnder(casters);
    if (overdrawn.Empty()) return;
    SetAside(overdrawn);
    DrawInto(still, overdrawn, draw);
}

void Sunlight::DrawInto(const gl::Target& map, const Patch& patch, const DrawCasters& draw) const {
    const glm::ivec2 size = patch.to - patch.from;
    map.Bind();
    glScissor(patch.from.x, patch.from.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 8);
    CasterProgram().Use();
    CasterProgram().Set("viewProjection", Projection({{0, 0}, map.Size()}));
    // The projection above is for the whole map, so that texels line up; the patch's own frustum
    // serves to leave out casters that miss it.
    draw(Frustum(Projection(patch)));
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The scissor would cut off later clears and blits too.
    glDisable(GL_SCISSOR_TEST);
}

// The copy is kept no larger than it has to be, give or take a little for the camera's next move.
void Sunlight::SetAside(const Patch& patch) {
    const glm::ivec2 size = patch.to - patch.from;
    const glm::ivec2 room = setAside.Size();
    // A patch of 200 by 100 gets room for 250 by 125. That is kept until a patch outgrows it or
    // needs less than a quarter of its area.
    if (!setAside || glm::any(glm::lessThan(room, size)) || room.x * room.y > 4 * size.x * size.y) {
        setAside = gl::Target(glm::min(size + size / 4, still.Size()), gl::Target::Layout::Depth);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, setAside.Id());
    glBlitFramebuffer(patch.from.x, patch.from.y, patch.to.x, patch.to.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

void Sunlight::PutBack() {
    if (overdrawn.Empty()) return;
    const auto [from, to] = std::exchange(overdrawn, {});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, setAside.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, still.Id());
    glBlitFramebuffer(0, 0, to.x - from.x, to.y - from.y, from.x, from.y, to.x, to.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void Sunlight::Light(const gl::Program& program) const {
    const Mat4 toUnitCube = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    still.Image().Bind(kShadowUnit);
    program.Set("shadowMap", kShadowUnit);
    program.Set("toShadowMap", toUnitCube * Projection({{0, 0}, still.Size()}));
    program.Set("shadowTexel", std::max(texel.x, texel.y));
    program.Set("shadowBlur", softness / Vec2(still.Size()));
    program.Set("shadowTaps", softness > 0 ? kSoftShadowTaps : 1);
    program.Set("towardsSun", towardsSun);
}

}  // namespace engine

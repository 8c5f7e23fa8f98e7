/*
 * Turns rings and outlines into flat faces and appends them to a builder's arrays. Skin joins
 * rings, Cap closes an end, and both end in Face, which drops degenerate corners, picks the colour
 * and applies the placement. Heights have to be measured before the first face, or a gradient has
 * no range to run over; Skin does so itself, so caps come after it.
 */
#pragma once

#include <algorithm>

#include "platform/render/MeshBuilder.h"

// For MeshBuilder's own sources only.

namespace engine {

inline constexpr float kSamePoint = 1e-5f;

inline bool SamePoint(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kSamePoint;
}

// One shape in the making: it takes the pending placement, and turns faces into placed and painted triangles.
class MeshBuilder::Shape {
public:
    // Uses up the placement even if no face follows.
    Shape(MeshBuilder& builder, const Paint& paint)
        : builder(builder), paint(paint), toMesh(builder.TakePlacement()), mirrored(glm::determinant(toMesh) < 0) {}

    // A gradient runs over the height of what is measured before the first face.
    Shape& Measure(const Points& points) {
        for (const Vec3 point : points) extent.Add(point);
        return *this;
    }

    // Corners must be convex and clockwise as seen from the front. Coinciding neighbours merge, so
    // a quad with a collapsed edge becomes a triangle.
    MeshBuilder& Face(Points corners, int around = 0, int along = 0) {
        corners.erase(std::unique(corners.begin(), corners.end(), SamePoint), corners.end());
        if (corners.size() > 1 && SamePoint(corners.front(), corners.back())) corners.pop_back();
        Vec3 area(0);
        for (std::size_t i = 2; i < corners.size(); ++i) {
            area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        }
        // The summed cross products are twice the area: 2 for a unit square. Nearly empty faces go
        // before normalize could divide by zero.
        if (glm::length(area) < kSamePoint * kSamePoint) return builder;

        // Takes the normal before placement, so Topped means the shape's own top, however it is
        // turned.
        const bool second = UsesSecondColor(glm::normalize(area), around, along);
        const Vec3 normal = glm::normalize(normalToMesh * area);
        // A mirroring placement reverses the winding, so the corners are turned back to clockwise.
        if (mirrored) std::ranges::reverse(corners);
        const auto first = static_cast<std::uint32_t>(builder.vertices.size());
        for (const Vec3 corner : corners) {
            builder.vertices.emplace_back(Vec3(toMesh * Vec4(corner, 1)), normal, ColorAt(corner, second), paint.glows);
        }
        // A fan from the first corner: four corners give 0 1 2 and 0 2 3.
        for (std::uint32_t i = 2; i < corners.size(); ++i) {
            builder.indices.insert(builder.indices.end(), {first, first + i - 1, first + i});
        }
        return builder;
    }

    MeshBuilder& Skin(const std::vector<Points>& rings) {
        for (const Points& ring : rings) Measure(ring);
        for (int along = 0; along + 1 < std::ssize(rings); ++along) {
            const Points &low = rings[along], &high = rings[along + 1];
            // Rings must be equally long, since points pair up by index; the last side wraps round
            // to point 0.
            for (int i = 0; i < std::ssize(low); ++i) {
                const std::size_t next = (i + 1) % low.size();
                Face({low[i], low[next], high[next], high[i]}, i, along);
            }
        }
        return builder;
    }

    // Closes `ring`, whose points correspond to those of `clockwiseShape`.
    MeshBuilder& Cap(const Outline& clockwiseShape, const Points& ring, bool reversed, int along = 0) {
        if (IsConvex(clockwiseShape)) return Face(reversed ? Points(ring.rbegin(), ring.rend()) : ring, 0, along);
        for (const auto [a, b, c] : outline::Triangulate(clockwiseShape)) {
            Face({ring[a], ring[reversed ? c : b], ring[reversed ? b : c]}, 0, along);
        }
        return builder;
    }

    MeshBuilder& ConvexSolid(const std::vector<Points>& rings) {
        Skin(rings);
        Face({rings.front().rbegin(), rings.front().rend()});
        // The top counts as part of the last band: four rings have bands 0 to 2, and the top is 2
        // as well.
        return Face(rings.back(), 0, static_cast<int>(rings.size()) - 2);
    }

    void Repaint(const Paint& next) {
        paint = next;
        extent = {};
    }

private:
    // Within about 37 degrees of upright.
    static constexpr float kTopNormalY = 0.8f;

    static bool IsConvex(const Outline& shape) {
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const Vec2 corner = shape[(i + 1) % shape.size()];
            const Vec2 in = corner - shape[i], out = shape[(i + 2) % shape.size()] - corner;
            // Positive for a clockwise turn. Straight runs and repeated points give 0, so they go
            // to Triangulate too.
            if (in.y * out.x - in.x * out.y <= 0) return false;
        }
        return true;
    }

    // Width must not be 0. With 2, faces 0 and 1 take the first colour, 2 and 3 the second.
    bool UsesSecondColor(Vec3 normal, int around, int along) const {
        switch (paint.pattern) {
            case Paint::Pattern::Stripes: return around / paint.width % 2;
            case Paint::Pattern::Bands: return along / paint.width % 2;
            case Paint::Pattern::Checks: return (around / paint.width + along / paint.width) % 2;
            case Paint::Pattern::Topped: return normal.y > kTopNormalY;
            default: return false;
        }
    }

    PackedColor ColorAt(Vec3 point, bool second) const {
        // Without height there is nothing to divide by, so a flat gradient shows its first colour.
        if (paint.pattern != Paint::Pattern::Gradient || extent.max.y <= extent.min.y) {
            return Pack(second ? paint.second : paint.first);
        }
        return Pack(paint.first.Mixed(paint.second, (point.y - extent.min.y) / extent.Size().y));
    }

    MeshBuilder& builder;
    Paint paint;
    Bounds extent;
    const Mat4 toMesh;
    // The inverse transpose keeps normals square to their faces under uneven scaling. It reads
    // toMesh, so it must be declared after it.
    const glm::mat3 normalToMesh = glm::transpose(glm::inverse(glm::mat3(toMesh)));
    const bool mirrored;
};

}  // namespace engine

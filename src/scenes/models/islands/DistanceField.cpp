/*
 * Keeps a grid of distances to the nearest stroke or area, negative inside and never above kReach.
 * AddStroke and AddArea lower the samples near a shape, and At blends the four samples round a
 * point.
 */
#include "scenes/models/islands/DistanceField.h"

namespace velmora::models {
namespace {

using namespace engine;

constexpr float kCell = 0.5;

}  // namespace

// `distances` is sized from `size`, so `size` must be declared before it in the class.
DistanceField::DistanceField(Vec2 from, Vec2 to)
    : corner(from), size((to - from) / kCell), distances(size.x * size.y, kReach) {}

void DistanceField::AddStroke(Vec2 from, Vec2 to, float radius) {
    // Samples further away than this could not fall below kReach, so they are skipped.
    const float margin = radius + kReach;
    const glm::ivec2 first = glm::max(glm::ivec2((glm::min(from, to) - margin - corner) / kCell), 0);
    const glm::ivec2 last = glm::min(glm::ivec2((glm::max(from, to) + margin - corner) / kCell), size - 1);
    const Vec2 span = to - from;
    // A stroke of no length is a dot; the test avoids dividing by zero.
    const Vec2 perLength = from == to ? Vec2(0) : span / glm::dot(span, span);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 offset = corner + Vec2(column, row) * kCell - from;
            float& distance = distances[row * size.x + column];
            distance = std::min(distance, glm::length(offset - span * Clamp01(glm::dot(offset, perLength))) - radius);
        }
    }
}

void DistanceField::AddArea(const Outline& shape) {
    for (size_t i = 0; i < shape.size(); ++i) AddStroke(shape[i], shape[(i + 1) % shape.size()], 0);

    for (int row = 0; row < size.y; ++row) {
        const float z = corner.y + row * kCell;
        std::vector<int> crossings;
        for (size_t i = 0; i < shape.size(); ++i) {
            const Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
            // Counts a corner lying on the row for just one side, which keeps the crossings in
            // pairs. It also skips level edges, which would divide by zero below.
            if ((a.y > z) == (b.y > z)) continue;
            const float x = glm::mix(a.x, b.x, (z - a.y) / (b.y - a.y));
            // The first column at or past the crossing. With the corner at 0, crossings at 1.2 and
            // 3 give 3 and 6, so columns 3 to 5 are inside.
            crossings.push_back(std::clamp(static_cast<int>(std::ceil((x - corner.x) / kCell)), 0, size.x));
        }
        std::ranges::sort(crossings);
        for (size_t i = 0; i < crossings.size(); i += 2) {
            for (int column = crossings[i]; column < crossings[i + 1]; ++column) {
                float& distance = distances[row * size.x + column];
                // Taking abs first keeps samples negative where areas overlap.
                distance = -std::abs(distance);
            }
        }
    }
}

float DistanceField::At(Vec2 point) const {
    const Vec2 place = (point - corner) / kCell;
    const glm::ivec2 cell(glm::floor(place));
    // The blend needs a neighbour to the right and one in the next row, so the last column and row
    // count as outside.
    if (cell.x < 0 || cell.y < 0 || cell.x + 1 >= size.x || cell.y + 1 >= size.y) return kReach;
    const Vec2 within = place - Vec2(cell);
    const float* near = &distances[cell.y * size.x + cell.x];
    const float* far = near + size.x;
    return glm::mix(glm::mix(near[0], near[1], within.x), glm::mix(far[0], far[1], within.x), within.y);
}

}  // namespace velmora::models

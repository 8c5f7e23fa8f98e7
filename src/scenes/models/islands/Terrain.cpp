/*
 * Turns an island's outline and the park's routes into distance fields, works out coasts from
 * them, and builds the meshes of shore and ground from those. Distances are negative inside a
 * shape, so Inland flips the sign. The constructor must fill land before it asks which walkways
 * belong here, and sailed before it makes a coast. Each Terrain keeps a reference to its layout,
 * so the park's islands have to outlive the list that Terrains makes.
 */
#include "scenes/models/islands/Terrain.h"

#include <memory>

#include "scenes/models/islands/Catalogue.h"
#include "scenes/park/Lanes.h"

namespace velmora::models {
namespace {

using park::kWaterLevel;

constexpr Vec2 kHalfMap{34, 56};
constexpr float kCoastStep = 1.6;
constexpr float kBankWidth = 0.45;
constexpr float kWidestBeach = 2.5;
constexpr float kBeachRise = 0.45;  // of the widest

// A beach narrower than 1.5 has a lower foot, down to the water itself where there is no sand. A
// beach of 0.75 gives a rise of 0.225.
float FootOfBank(const CoastPoint& point) {
    return kWaterLevel + kBeachRise * std::min(1.0f, point.beach / 1.5f);
}

Outline OutlineOf(const park::Trail& loop, float spacing) {
    Outline shape;
    std::ranges::transform(Sampled(loop, spacing), std::back_inserter(shape), OnMap);
    // Sampled gives both ends, and on a closed loop the last repeats the first.
    shape.pop_back();
    return shape;
}

void AddTrail(DistanceField& field, const park::Trail& trail, float radius, float spacing) {
    const Points line = Sampled(trail, spacing);
    for (size_t i = 1; i < line.size(); ++i) field.AddStroke(OnMap(line[i - 1]), OnMap(line[i]), radius);
}

// Beaches come and go along the coast, favour the side that the camera sees, and give way to boats.
Coast CoastOf(const Outline& shape, const DistanceField& sailed, float widestBeach) {
    const Outline edge = outline::Clockwise(shape);
    // Paired with edge by index below, so growing has to keep the number and order of the points.
    const Outline outside = outline::Grown(edge, 1);
    Coast coast;
    for (size_t i = 0; i < edge.size(); ++i) {
        CoastPoint point{edge[i], glm::normalize(outside[i] - edge[i]), 0};
        const float swell =
            std::sin(point.at.y * 0.21f + 4) * std::cos(point.at.x * 0.13f - 1) - 0.5f * point.seaward.y;
        // A swell of 0.05 gives half the widest beach. The beach then shrinks by 0.2 at a time
        // until its waterline is at least 0.6 from the sailed area, or until nothing is left of
        // it.
        point.beach = widestBeach * glm::smoothstep(-0.35f, 0.45f, swell);
        while (point.beach > 0 && sailed.At(point.Waterline()) < 0.6f) point.beach = std::max(0.0f, point.beach - 0.2f);
        coast.push_back(point);
    }
    return coast;
}

}  // namespace

Vec2 CoastPoint::Waterline() const {
    return Out(kBankWidth + beach);
}

Vec3 CoastPoint::MidBeach() const {
    return AtHeight(Out(kBankWidth + beach * 0.4f), glm::mix(FootOfBank(*this), kWaterLevel, 0.4f));
}

Points Sampled(const park::Trail& trail, float spacing) {
    // At least one step, and rounded so that the points are evenly spread: a length of 10 at a
    // spacing of 1.5 gives 7 steps and 8 points, 1.43 apart.
    const int steps = std::max(1, static_cast<int>(std::round(trail.Length() / spacing)));
    Points points;
    for (int i = 0; i < steps; ++i) points.push_back(trail.At(trail.Length() * i / steps));
    points.push_back(trail.End());
    return points;
}

Terrain::Terrain(const park::IslandLayout& island)
    : island(island),
      from(OnMap(island.centre) - kHalfMap),
      to(OnMap(island.centre) + kHalfMap),
      land(from, to),
      walked(from, to),
      sailed(from, to) {
    const auto isHere = [&](const park::Trail& trail) {
        return land.At(OnMap(trail.Start())) < 1 || land.At(OnMap(trail.End())) < 1;
    };
    const Outline edge = OutlineOf(island.outline, kCoastStep);
    land.AddArea(edge);
    for (const park::Walkway& way : park::Walkways()) {
        if (isHere(way.trail)) AddTrail(walked, way.trail, way.width / 2, 1.2);
    }
    for (const park::Trail& lot : park::Lots()) {
        if (isHere(lot)) walked.AddArea(OutlineOf(lot, 1.5));
    }
    for (const park::Trail& route : park::BoatRoutes()) AddTrail(sailed, route, park::kBoatWidth / 2, 4);
    for (const Vec3 chest : island.chestSpots) sailed.AddDisc(OnMap(chest), 1.4);

    coasts.push_back(CoastOf(edge, sailed, kWidestBeach));
    for (const auto& [at, radius] : IsletsOf(island.theme)) {
        const Outline islet = outline::Moved(Blob(Vec2(radius), coasts.size(), 12), OnMap(island.centre) + at);
        // Islets join the land after the walkways are sorted, so the main island alone decides
        // which of them belong here.
        land.AddArea(islet);
        coasts.push_back(CoastOf(islet, sailed, kWidestBeach * 0.7f));
    }
}

namespace {
std::unique_ptr<const std::vector<Terrain>> terrains;
}  // namespace

const std::vector<Terrain>& Terrains() {
    if (!terrains)
        terrains = std::make_unique<const std::vector<Terrain>>(park::Islands().begin(), park::Islands().end());
    return *terrains;
}

void ForgetTerrains() {
    terrains.reset();
}

void AddShores(MeshBuilder& mesh, const Coast& coast, const Theme& theme) {
    Dice dice(coast.size());
    Outline top;
    Points sunken, wet, foot, ledge, turf, rim;
    // Every row gets one point per coast point, so that the lofts can join them point to point.
    // Where the beach is 0, the first three rows all lie 0.45 out and the sand shrinks to a
    // sliver.
    for (const CoastPoint& point : coast) {
        const float footHeight = FootOfBank(point);
        sunken.push_back(AtHeight(point.Out(kBankWidth + point.beach * 1.1f), kWaterLevel - 0.05f));
        wet.push_back(AtHeight(point.Out(kBankWidth + point.beach * 0.72f), glm::mix(footHeight, kWaterLevel, 0.72f)));
        foot.push_back(AtHeight(point.Out(kBankWidth), footHeight - 0.02f));
        ledge.push_back(AtHeight(point.Out(dice.Between(0.15, 0.5)), footHeight * dice.Between(0.5, 0.7)));
        turf.push_back(AtHeight(point.Out(0.22), dice.Between(-0.28, -0.12)));
        rim.push_back(AtHeight(point.at));
        top.push_back(point.at);
    }
    mesh.Loft({sunken, wet, foot}, Bands(theme.beach.Mixed(theme.cliff, 0.16), theme.beach));
    mesh.Loft({foot, ledge, turf}, Checks(theme.cliff, theme.cliff.Lighter(0.12)));
    mesh.Loft({turf, rim}, theme.darkPatch).Floor(top, theme.ground);
}

void AddGroundPatches(MeshBuilder& mesh, const Terrain& terrain, const Theme& theme) {
    constexpr float kSpacing = 3.6;
    Dice dice(3);
    for (float z = terrain.from.y; z < terrain.to.y; z += kSpacing) {
        for (float x = terrain.from.x; x < terrain.to.x; x += kSpacing) {
            const Vec2 at{x + dice.Between(-1, 1), z + dice.Between(-1, 1)};
            // Keeps a patch from spilling far over the coast: 1 inland with a draw of 2.1 gives 1.
            // Out at sea the result is negative, and the spot is skipped.
            const float radius = std::min(terrain.Inland(at), dice.Between(1.3, 2.6));
            if (radius < 0.8 || terrain.walked.At(at) < -0.3) continue;
            // Each tone has a height of its own, so that where two overlap one of them plainly wins.
            const bool isLight = dice.Chance(0.5);
            mesh.At(AtHeight(at, isLight ? 0.008 : 0.004))
                .Floor(Blob(Vec2(radius), dice.Between(0, 99), 11), isLight ? theme.lightPatch : theme.darkPatch);
        }
    }
}

}  // namespace velmora::models

/*
 * Lays an island's flat surfaces as ribbons, discs and floors just above level ground. AddPaving
 * does the promenade first, with its flagstones, plazas and forecourts, then goes through all the
 * park's walkways and keeps the stretches that OnGround finds on this island. Where shapes
 * overlap, the layer heights decide which one shows.
 */
#include "scenes/models/islands/Paving.h"

#include "scenes/park/Lanes.h"

namespace velmora::models {
namespace {

using park::Walkway;

// Flat things that overlap are laid in these layers, all below the floors of the lots.
constexpr float kKerbLayer = 0.011, kPavingLayer = 0.015, kInlayLayer = 0.019, kCarpetLayer = 0.022;
constexpr float kPlazaRadius = park::kRoundaboutRadius + park::kStreetWidth / 2 + 0.1f;

// The stretches of a trail that lie on this island's ground, running a little way in under decks and ramps.
std::vector<Points> OnGround(const park::Trail& trail, const Terrain& terrain, float spacing) {
    // There is always a stretch to append to. A sample off the ground closes the current one only
    // if it holds something, so a long gap makes a single break.
    std::vector<Points> stretches(1);
    for (const Vec3 point : Sampled(trail, spacing)) {
        if (point.y < 0.35f && terrain.Inland(OnMap(point)) > -0.05f) {
            stretches.back().push_back(AtHeight(OnMap(point)));
        } else if (!stretches.back().empty()) {
            stretches.emplace_back();
        }
    }
    // A ribbon needs two points. Samples on, on, off, off, on give stretches of 2 and 1, and the
    // second goes.
    std::erase_if(stretches, [](const Points& stretch) { return stretch.size() < 2; });
    return stretches;
}

void Pave(MeshBuilder& mesh, const Points& line, float width, const Theme& theme) {
    // Both ribbons share a middle line. The kerb reaches 0.35 beyond the walkway on each side and
    // the paving 0.175, which leaves 0.175 of kerb in sight.
    mesh.Up(kKerbLayer).Ribbon(line, width + 2 * kKerbWidth, theme.kerb);
    mesh.Up(kPavingLayer).Ribbon(line, width + kKerbWidth, theme.paving);
}

void AddPlaza(MeshBuilder& mesh, Vec3 centre, const Theme& theme) {
    mesh.At(centre).Group([&] {
        mesh.Up(kKerbLayer).Ring(kPlazaRadius, kPlazaRadius + kKerbWidth, theme.kerb, 24);
        mesh.Up(kPavingLayer).Disc(kPlazaRadius + kKerbWidth / 2, theme.paving, 24);
        mesh.Up(kInlayLayer).Floor(outline::Star(2.5, 1.5, 8), theme.paving.Mixed(theme.carpet, 0.7));
        mesh.Up(kInlayLayer).Ring(2.6, 2.85, Stripes(theme.kerb, theme.paving.Mixed(theme.kerb, 0.4)), 24);
    });
}

// Fills the wedge between a queue and the street, which would otherwise be left as a sliver of kerb.
void AddForecourt(MeshBuilder& mesh, const park::Trail& queue, const park::Trail& street, const Theme& theme) {
    const Points line = Sampled(queue, 1.5);
    Outline court;
    std::ranges::transform(line, std::back_inserter(court), OnMap);
    // The court runs up the queue, over to the street from its far end, and back along the street
    // to its near end. Taking front before back would make the outline cross itself.
    for (const Vec3 end : {line.back(), line.front()}) court.push_back(OnMap(street.At(street.Closest(end))));
    mesh.Up(kPavingLayer).Floor(court, theme.paving);
}

void AddFlagstones(MeshBuilder& mesh, const park::Trail& street, const Theme& theme) {
    constexpr float kCourse = 0.7;
    const Outline stone{{-0.36, -0.27}, {-0.36, 0.27}, {0.36, 0.27}, {0.36, -0.27}};
    Dice dice(5);
    int course = 0;
    for (float along = kPlazaRadius + 0.4f; along < street.Length() - kPlazaRadius; along += kCourse, ++course) {
        mesh.At(street.At(along)).Facing(street.DirectionAt(along)).Row(3 + course % 2, {0.86, 0, 0}, [&] {
            if (dice.Chance(0.45)) return;
            mesh.Up(kInlayLayer).Floor(stone, theme.paving.Mixed(theme.kerb, dice.Between(0.12, 0.36)));
        });
    }
}

// On the side away from the lot, and open wherever somebody has to pass.
void AddRopes(MeshBuilder& mesh, const park::Trail& queue, const Theme& theme) {
    constexpr float kPostSpacing = 1.1, kRopeHeight = 0.5;
    std::optional<Vec3> last;
    for (float along = 1.2; along < queue.Length(); along += kPostSpacing) {
        const Vec3 foot = queue.At(along) - park::RightOf(queue.DirectionAt(along)) * 0.5f;
        // The walkways include this very queue, so 0.42 must stay below the 0.5 by which the posts
        // stand off its middle line. The first test is a cheap one: no point of a trail is farther
        // from its start than the trail is long.
        const bool isInTheWay = std::ranges::any_of(park::Walkways(), [&](const Walkway& way) {
            return glm::distance(way.trail.Start(), foot) < way.trail.Length() + 1 &&
                   way.trail.DistanceTo(foot) < 0.42f;
        });
        // Forgetting the last post keeps a rope from being strung across the opening.
        if (isInTheWay) {
            last.reset();
            continue;
        }
        Shell(mesh.At(foot), {{0.07, 0}, {0.11, kRopeHeight + 0.1f}, {0, kRopeHeight + 0.22f}}, theme.lamp.accent, 3);
        const Vec3 knot = foot + engine::kUp * kRopeHeight;
        if (last && glm::distance(*last, knot) < kPostSpacing * 1.3f) {
            mesh.Ribbon({*last, (*last + knot) / 2.0f - engine::kUp * 0.14f, knot}, 0.1, kRed);
        }
        last = knot;
    }
}

}  // namespace

void AddPaving(MeshBuilder& mesh, const Terrain& terrain, const Theme& theme) {
    const park::Trail& promenade = terrain.island.promenade;
    Pave(mesh, Sampled(promenade, 1.5), park::kStreetWidth, theme);
    AddFlagstones(mesh, promenade, theme);
    for (const Vec3 end : {promenade.Start(), promenade.End()}) AddPlaza(mesh, end, theme);
    for (const park::RideSpot& ride : terrain.island.rides) {
        AddForecourt(mesh, park::LanesOf(terrain.island, ride).queue, promenade, theme);
    }

    for (const Walkway& way : park::Walkways()) {
        // Ropes follow the whole trail, not the clipped stretches, so a queue is dressed only by
        // the island on whose ground it ends. Otherwise every island would build the same ropes
        // again.
        const bool isQueue = way.kind == Walkway::Kind::Queue && terrain.Inland(OnMap(way.trail.End())) > 0;
        for (const Points& line : OnGround(way.trail, terrain, way.kind == Walkway::Kind::Street ? 1.5 : 0.9)) {
            Pave(mesh, line, way.width + (way.kind == Walkway::Kind::Street ? 0 : 0.2f), theme);
            if (isQueue) mesh.Up(kCarpetLayer).Ribbon(line, 0.8, theme.carpet);
        }
        if (isQueue) AddRopes(mesh, way.trail, theme);
    }
}

}  // namespace velmora::models

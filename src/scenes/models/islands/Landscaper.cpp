/*
 * Furnishes an island in an order that doubles as priority: landmarks claim their ground first,
 * and trees, shrubs and litter share what is left. The steps work together through taken, the
 * distance to ground already claimed, which later steps read before they place something. Loose
 * props go through TryPlace, which asks Fits, puts the prop down and claims its footprint in one
 * go. The dice are shared too, so a draw added, dropped or moved changes whatever is placed after
 * it. The shapes gather in one builder, from which Furnish returns the finished mesh.
 */
#include "scenes/models/islands/Landscaper.h"

#include "scenes/models/islands/Catalogue.h"
#include "scenes/models/islands/Paving.h"
#include "scenes/park/Lanes.h"

namespace velmora::models {
namespace {

constexpr float kFigureRadius = 0.9;
constexpr float kBackdrop = 0.8;    // kept plain behind a figure, or a parasol there looks like its hat
constexpr float kKneeHeight = 0.9;  // what is lower hides nobody

// A spare lot is dressed up with a landmark or two until a ride takes it.
bool IsOnARide(const park::IslandLayout& island, Vec2 at, float radius) {
    // Distance to the rim is not enough by itself: the middle of a large lot can be farther from
    // it than radius.
    return std::ranges::any_of(island.rides, [&](const park::RideSpot& ride) {
        const park::Trail rim = park::LanesOf(island, ride).rim;
        return rim.Encloses(AtHeight(at)) || rim.DistanceTo(AtHeight(at)) < radius;
    });
}

}  // namespace

// Only a reference to the terrain is kept, so it must outlive this object.
Landscaper::Landscaper(const Terrain& terrain, Flavour flavour)
    : terrain(terrain),
      flavour(flavour),
      theme(ThemeOf(terrain.island.theme, flavour)),
      taken(terrain.from, terrain.to) {}

// There must be at least one coast, as the first gets the fence. Neither the claimed ground nor
// the dice are reset, so a second call would not repeat the first.
MeshPtr Landscaper::Furnish() {
    PlaceLandmarks();
    HangBunting();
    for (const Coast& coast : terrain.coasts) DressCoast(coast);
    FenceCliffs(terrain.coasts.front());
    PlaceFeatures();
    LineStreets();
    PlantTrees();
    PlantShrubs();
    StrewLitter();
    return mesh.Build();
}

void Landscaper::PlaceLandmarks() {
    for (const auto& [prop, offset, yaw, scale] : LandmarksOf(terrain.island.theme, flavour)) {
        const Vec2 at = OnMap(terrain.island.centre) + offset;
        // Landmarks are put down without asking Fits; a ride on the spot is the one thing that
        // keeps them away.
        if (IsOnARide(terrain.island, at, prop.Radius() * scale)) continue;
        Put(prop, AtHeight(at, terrain.Inland(at) > 0 ? 0 : park::kWaterLevel), yaw, scale);
        // Its doorstep stays open too.
        const float radius = prop.Radius() * scale;
        // The claim is stretched toward negative z, the front, by a third of the height but at
        // most 1: a prop 2.4 tall gets 0.8, one of 3 or more gets 1.
        taken.AddStroke(at, at - Vec2{0, std::min(1.0f, prop.Height() / 3)}, radius);
    }
    for (const Vec3 plaza : {terrain.island.promenade.Start(), terrain.island.promenade.End()}) {
        Put(theme.centrepiece, plaza);
        taken.AddDisc(OnMap(plaza), park::kRoundaboutRadius + 1);
    }
}

void Landscaper::HangBunting() {
    constexpr float kLineHeight = 2.9, kLeastGap = 11;
    const park::Trail& street = terrain.island.promenade;
    const auto poleBeside = [&](float along, float side) -> std::optional<Vec3> {
        // Tries ever farther from the middle of the street and takes the first free place. The
        // radius of 0 makes the pole itself count as a point, but its height still keeps it from
        // hiding a figure.
        for (float out = 2.2; out < 4; out += 0.3f) {
            const Vec3 foot = street.At(along) + park::RightOf(street.DirectionAt(along)) * (out * side);
            if (Fits(OnMap(foot), 0, kLineHeight)) return foot;
        }
        return {};
    };
    for (float along = 4; along < street.Length() - 3; along += 0.5f) {
        const auto left = poleBeside(along, -1), right = poleBeside(along, 1);
        // Both ends are found before either pole is put up, so no pole is left without a partner.
        if (!left || !right) continue;
        for (const Vec3 foot : {*left, *right}) {
            Put({Pennant, dice.Chance(0.5) ? kRed : kGold}, foot);
            taken.AddDisc(OnMap(foot), 0.2);
        }
        Bunting(mesh.Up(kLineHeight - 0.4f), *left, *right);
        // Together with the loop's own step, the next try comes 11.5 further on.
        along += kLeastGap;
    }
}

// Lamps and benches take turns with rows of border plants.
void Landscaper::LineStreets() {
    constexpr float kStep = 1.3, kVerge = park::kStreetWidth / 2 + kKerbWidth + 0.45f;
    constexpr int kRound = 6;
    const park::Trail& ring = park::Ring(terrain.island);
    int placed = 0;
    for (float along = 0; along < ring.Length(); along += kStep) {
        const Vec3 outwards = park::RightOf(ring.DirectionAt(along));
        // The count goes up only when something was placed, so blocked spots do not upset the
        // pattern: lamp, two plants, bench, two plants. Plants 1, 2, 4 and 5 are of the first
        // kind, and the round starting at 6 moves on to the next. The list of borders must not be
        // empty.
        const Prop& prop = placed % kRound == 0   ? theme.lamp
                           : placed % kRound == 3 ? theme.bench
                                                  : theme.borders[placed / kRound % theme.borders.size()];
        const Vec2 at = OnMap(ring.At(along) + outwards * kVerge);
        const Vec2 end = OnMap(ring.DirectionAt(along)) * prop.Radius();
        // The footprint claimed below is only 0.3, so both ends of a long prop are checked here,
        // or a bench could jut into a side path.
        if (terrain.walked.At(at + end) < kKerbWidth || terrain.walked.At(at - end) < kKerbWidth) continue;
        if (TryPlace(prop, at, park::YawOf(outwards), 1, 0.3)) ++placed;
    }
}

void Landscaper::DressCoast(const Coast& coast) {
    for (const CoastPoint& point : coast) {
        const Vec2 surf = point.Waterline() + point.seaward * dice.Between(-0.1, 0.5);
        const auto isClear = [&](Vec2 at) { return terrain.walked.At(at) > 2 && taken.At(at) > 0.6f; };
        // Wide beaches get beach things and narrow ones rocks; between 0.9 and 1.6 the shore stays
        // bare.
        if (point.beach > 1.6f && isClear(OnMap(point.MidBeach())) && dice.Chance(0.35)) {
            Put(dice.OneOf(theme.onBeach), point.MidBeach(), dice.Between(-40, 40));
            taken.AddDisc(OnMap(point.MidBeach()), 1);
        } else if (point.beach < 0.9f && isClear(surf) && terrain.sailed.At(surf) > 1.7f && dice.Chance(0.4)) {
            const Prop& rock = dice.OneOf(theme.inSurf);
            const float yaw = dice.Between(0, 360);
            Put(rock, AtHeight(surf, park::kWaterLevel), yaw, dice.Between(0.7, 1.5));
        }
    }
}

void Landscaper::FenceCliffs(const Coast& coast) {
    constexpr size_t kFewestPosts = 4;
    // An unsuitable point ends the current run and opens a new one. Several in a row leave empty
    // runs behind, which the minimum length below drops along with stubs of up to three posts.
    std::vector<Points> runs(1);
    for (const CoastPoint& point : coast) {
        const Vec2 at = point.Out(-0.2);
        if (point.beach < 0.9f && terrain.walked.At(at) > 2 && taken.At(at) > 0) {
            runs.back().push_back(AtHeight(at));
        } else {
            runs.emplace_back();
        }
    }
    for (const Points& run : runs) {
        if (run.size() < kFewestPosts) continue;
        for (const Vec3 foot : run) Shell(mesh.At(foot), {{0.11, 0}, {0.11, 0.6}, {0, 0.72}}, theme.fence, 3);
        mesh.Up(0.42).Tube(run, 0.07, theme.fence, 3);
    }
}

void Landscaper::PlaceFeatures() {
    constexpr float kLeastGap = 6.5;
    std::vector<Vec2> placed;
    for (const Vec2 at : Spots(1)) {
        const auto isNear = [&](Vec2 other) { return glm::distance(at, other) < kLeastGap; };
        if (std::abs(at.x - terrain.island.centre.x) > 9) continue;
        // Features belong beside a path: no farther than 2.2 from it here, and no nearer than
        // their radius plus the kerb in Fits.
        if (terrain.walked.At(at) > 2.2f || std::ranges::any_of(placed, isNear)) continue;
        // Indexed by how many stand already, so the kinds take turns even when spots are refused.
        const Prop& prop = theme.features[placed.size() % theme.features.size()];
        if (TryPlace(prop, at, dice.Between(-30, 30), 1, prop.Radius())) placed.push_back(at);
    }
}

void Landscaper::PlantTrees() {
    for (const Islet& islet : IsletsOf(terrain.island.theme)) {
        TryPlace(theme.trees.front(), OnMap(terrain.island.centre) + islet.at, dice.Between(0, 360), 1.1, 0.6);
    }
    // Tall ones first, then saplings where those would hide too much.
    for (const float size : {1.2f, 0.85f}) {
        // Scales run from 1.02 to 1.38 in the first pass and from about 0.72 to 0.98 in the
        // second, which draws fresh spots.
        for (const Vec2 at : Spots(1.5)) {
            const Prop& tree = dice.OneOf(theme.trees);
            const float scale = size * dice.Between(0.85, 1.15);
            if (dice.Chance(theme.woodedness)) TryPlace(tree, at, dice.Between(-50, 50), scale, 0.9f * scale);
        }
    }
}

void Landscaper::PlantShrubs() {
    for (const Vec2 at : Spots(1.9)) {
        const Prop& shrub = dice.OneOf(theme.shrubs);
        const float scale = dice.Between(0.75, 1.15);
        // Claims only 80 percent of the radius, so neighbouring shrubs may grow into each other.
        if (dice.Chance(0.6)) TryPlace(shrub, at, dice.Between(0, 360), scale, shrub.Radius() * scale * 0.8f);
    }
}

void Landscaper::StrewLitter() {
    for (const Vec2 at : Spots(1.8)) {
        const Prop& litter = dice.OneOf(theme.litter);
        TryPlace(litter, at, dice.Between(0, 360), 1, 0.3);
    }
}

std::vector<Vec2> Landscaper::Spots(float spacing) {
    std::vector<Vec2> spots;
    const float jitter = spacing * 0.45f;
    for (float z = terrain.from.y; z < terrain.to.y; z += spacing) {
        for (float x = terrain.from.x; x < terrain.to.x; x += spacing) {
            // Tested before the jitter, so a spot can still end up off the land. Fits catches
            // that, as it wants at least 0.15 of land around.
            if (terrain.Inland({x, z}) < 0) continue;
            spots.push_back({x + dice.Between(-jitter, jitter), z + dice.Between(-jitter, jitter)});
        }
    }
    return spots;
}

// Seen from 45 degrees, a thing covers as much ground behind it as it is tall.
bool Landscaper::Fits(Vec2 at, float radius, float height) const {
    // Distances are capped at DistanceField::kReach, so a radius above 3 can never pass.
    if (taken.At(at) < radius || terrain.walked.At(at) < radius + kKerbWidth) return false;
    if (terrain.Inland(at) < std::min(radius, 0.6f) + 0.15f) return false;
    // Something 2.9 tall covers 2 units of ground behind it, toward positive z. A broad prop is
    // refused if a path lies 60 percent of the way along that.
    const float covered = std::max(0.0f, height - kKneeHeight);
    if (radius > 0.5f && terrain.walked.At(at + Vec2{0, covered * 0.6f}) < 0) return false;
    // Figures must keep clear of the whole strip from just in front of the prop to the end of what
    // it covers. For a prop below knee height the strip shrinks to the spot itself.
    return std::ranges::none_of(park::FigureSpots(), [&](Vec3 figure) {
        const Vec2 behind = at - Vec2{0, covered > 0 ? kBackdrop : 0};
        return outline::DistanceToSegment(behind, at + Vec2{0, covered}, OnMap(figure)) < radius + kFigureRadius;
    });
}

bool Landscaper::TryPlace(const Prop& prop, Vec2 at, float yaw, float scale, float footprint) {
    if (!Fits(at, footprint, prop.Height() * scale)) return false;
    Put(prop, AtHeight(at), yaw, scale);
    taken.AddDisc(at, footprint);
    return true;
}

// Neither checks nor claims any ground; that is up to the caller. Scale and turn are about the
// prop's own foot, since At comes first.
void Landscaper::Put(const Prop& prop, Vec3 at, float yaw, float scale) {
    mesh.At(at).RotY(yaw).Scaled(scale).Add(prop.Built());
}

}  // namespace velmora::models

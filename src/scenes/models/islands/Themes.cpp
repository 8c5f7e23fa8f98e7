/*
 * Holds the colours and prop lists of each island, plain or in candy, with its hand-placed
 * landmarks and its islets. ThemeOf picks a theme by the island's enum value. LandmarksOf starts
 * from the plain list and, for candy, swaps drawings for sweet ones in the same places. Each call
 * builds its lists afresh, while Prop::Built keeps the meshes behind them. A new island needs an
 * entry in both tables of ThemeOf and a case in PlainLandmarks and in IsletsOf.
 */
#include "scenes/models/islands/Themes.h"

#include "scenes/models/islands/Catalogue.h"

namespace velmora::models {
namespace {

using park::IslandTheme;

constexpr Color kTerracotta = Rgb(0xF0923E);
constexpr Color kSpruce = Rgb(0x238B57), kMoss = Rgb(0x6BBE4E), kFrostedPine = Rgb(0x2E9C8A), kRock = Rgb(0xA7A9B8);

// clang-format off
Theme Harbour() {
    return {
        .ground = Rgb(0x8AD355), .lightPatch = Rgb(0x9FDD60), .darkPatch = Rgb(0x78C74E), .cliff = Rgb(0xC98F5A),
        .beach = Rgb(0xFCE7AC), .paving = Rgb(0xFBEBCB), .kerb = Rgb(0xDDB27E), .carpet = Rgb(0xF7A08C), .fence = kWhite,
        .lamp = {Lamp, kNavy}, .bench = {Bench, kBlue}, .centrepiece = {AnchorStatue, kBlue},
        .trees = {{CoconutPalm, kLeaf}, {CoconutPalm, Rgb(0x4FBE4A)}, {CoconutPalm, kLeaf}, {RoundTree, Rgb(0x4DB648)},
                  {RoundTree, Rgb(0xFF9CC2)}},
        .features = {{FlowerBed, kPink}, {CafeTable, kRed}, {FlowerBed, kViolet}, {BalloonCart, kBlue}, {CafeTable, kTeal}},
        .borders = {{Hedge, kLeaf}, {FloweringShrub, kPink}, {FloweringShrub, kGold}},
        .shrubs = {{Shrub, kLeaf}, {FloweringShrub, kPink}, {FloweringShrub, kRed}, {FloweringShrub, kWhite}},
        .litter = {{Blossoms, kWhite}, {Blossoms, kGold}, {Blossoms, kPink}, {Tuft, kLeaf}},
        .onBeach = {{Parasol, kRed}, {Starfish, kOrange}, {Parasol, kBlue}, {Starfish, kPink}, {Parasol, kGold}},
        .inSurf = {{Boulder, kRock}},
        .woodedness = 0.55,
    };
}

// Six of the eight trees are firs, in three greens of equal weight, which leaves one tree in four
// a RoundTree. The odds of 0.85 for a tree are the highest of all the themes.
Theme Pinewood() {
    return {
        .ground = Rgb(0x62B955), .lightPatch = Rgb(0x7DC75A), .darkPatch = Rgb(0x51A954), .cliff = Rgb(0x9096A8),
        .beach = Rgb(0xE6D6AE), .paving = Rgb(0xEBCF9C), .kerb = Rgb(0xA97848), .carpet = Rgb(0xD99A5E), .fence = kBiscuit,
        .lamp = {Lamp, kCocoa}, .bench = {Bench, kWood}, .centrepiece = {GiantMushroom, kRed},
        .trees = {{Fir, kSpruce}, {Fir, kSpruce}, {Fir, Rgb(0x1E7A5C)}, {Fir, kLeaf}, {Fir, Rgb(0x1E7A5C)}, {Fir, kLeaf},
                  {RoundTree, kOrange}, {RoundTree, Rgb(0xF2B632)}},
        .features = {{GiantMushroom, kRed}, {Logs, kWood}, {FlowerBed, kViolet}, {BalloonCart, kRed}},
        .borders = {{Shrub, kSpruce}, {FloweringShrub, kLilac}, {Hedge, kSpruce}},
        .shrubs = {{Shrub, kSpruce}, {Mushrooms, kRed}, {Mushrooms, kOrange}, {Boulder, kRock}, {FloweringShrub, kRed}},
        .litter = {{Tuft, kLime}, {Tuft, kSpruce}, {Blossoms, kLilac}, {Blossoms, kWhite}, {Pebbles, kStone}},
        .onBeach = {{Boulder, kRock}, {Logs, kBiscuit}, {Pebbles, kRock}},
        .inSurf = {{Boulder, kRock}, {Boulder, kSlate.Lighter(0.2)}},
        .woodedness = 0.85,
    };
}

// The drifts among the shrubs repeat the number of lightPatch, so change both if they are to go on
// matching the ground. Being listed twice, they are two shrubs in five.
Theme Dunes() {
    return {
        .ground = Rgb(0xF7CF7E), .lightPatch = Rgb(0xFCDE98), .darkPatch = Rgb(0xEFBE6A), .cliff = kClay,
        .beach = Rgb(0xFFF0C4), .paving = Rgb(0xFFF3DC), .kerb = Rgb(0xD9814A), .carpet = Rgb(0x6FD3C8), .fence = kWood,
        .lamp = {Lamp, kTeal}, .bench = {Bench, kTeal}, .centrepiece = {Obelisk, kSandstone},
        .trees = {{CoconutPalm, kLeaf}, {Saguaro, Rgb(0x46B06A)}, {Saguaro, Rgb(0x6DBE5A)}, {CoconutPalm, kMoss}},
        .features = {{CafeTable, kViolet}, {Pots, kBlue}, {CafeTable, kOrange}, {BalloonCart, kTeal}},
        .borders = {{BarrelCactus, kPink}, {Hedge, kClay}, {BarrelCactus, kGold}},
        .shrubs = {{BarrelCactus, kRed}, {Boulder, kClay}, {Drift, Rgb(0xFCDE98)}, {Drift, Rgb(0xFCDE98)}, {Pots, kTeal}},
        .litter = {{Tuft, Rgb(0xB5B548)}, {Pebbles, kClay}, {Tuft, kMoss}},
        .onBeach = {{Parasol, kViolet}, {Starfish, kRed}, {Parasol, kTeal}, {Pebbles, kClay}},
        .inSurf = {{Boulder, kClay}, {Boulder, kBiscuit}},
        .woodedness = 0.2,
    };
}

// Sets no woodedness and so gets the default of 0.42. The floe is listed twice, which makes it two
// in three of the props in the surf.
Theme Frost() {
    return {
        .ground = Rgb(0xEAF4FD), .lightPatch = kWhite, .darkPatch = Rgb(0xD5E8FA), .cliff = Rgb(0x7CC8EE),
        .beach = Rgb(0xCDEEFC), .paving = Rgb(0xB7C6E6), .kerb = Rgb(0x8496C6), .carpet = Rgb(0xF08C96), .fence = kRed,
        .lamp = {Lamp, kRed}, .bench = {Bench, kRed}, .centrepiece = {FestiveFir, kSpruce},
        .trees = {{SnowyFir, kFrostedPine}, {SnowyFir, kSpruce}, {SnowyFir, Rgb(0x3D86B8)}},
        .features = {{Snowman, kRed}, {Presents, kRed}, {Snowman, kBlue}, {Penguins, kInk}},
        .borders = {{Hedge, kIce}, {Shrub, kFrostedPine}, {Shrub, kSnow}},
        .shrubs = {{IceCrystals, kWater}, {IceCrystals, kLilac}, {Drift, kWhite}, {Drift, kWhite}, {Presents, kViolet}},
        .litter = {{Pebbles, kSky}, {Pebbles, kWhite}, {Tuft, kIce}},
        .onBeach = {{Penguins, kInk}, {IceCrystals, kWater}},
        .inSurf = {{Floe, kIce}, {Floe, kIce}, {Boulder, kIce}},
    };
}

// One icing colour sets the ground and both its patches, and the rest is the same on each island.
// Woodedness is left at the default, so a candy island has 0.42 whatever its plain theme says.
Theme Candy(Color icing) {
    return {
        .ground = icing, .lightPatch = icing.Lighter(0.4), .darkPatch = icing.Mixed(kPink, 0.2), .cliff = kCocoa,
        .beach = kCream, .paving = Rgb(0xC4875A), .kerb = kWhite, .carpet = kRose, .fence = kPink,
        .lamp = {Lamp, kPink}, .bench = {Bench, kWater}, .centrepiece = {Cupcake, kPink},
        .trees = {{LollipopTree, kRed}, {FlossTree, kPink}, {LollipopTree, kViolet}, {FlossTree, kWater},
                  {CandyCane, kRed}, {LollipopTree, kOrange}},
        .features = {{Cupcake, kLilac}, {Doughnut, kPink}, {Cupcake, kWater}, {Doughnut, kCocoa}},
        .borders = {{Gumdrops, kRed}, {Hedge, kCocoa}, {Gumdrops, kGold}},
        .shrubs = {{Gumdrops, kLime}, {Gumdrops, kViolet}, {Gumdrops, kOrange}, {Drift, kWhite}},
        .litter = {{SugarStrands, kPink}, {SugarStrands, kWhite}},
        .onBeach = {{Parasol, kPink}, {Starfish, kGold}, {Gumdrops, kTeal}},
        .inSurf = {{Boulder, kCocoa}, {Floe, kRose}},
    };
}

// An entry gives the drawing and its colour, then x and z from the island's centre, then yaw and
// scale, which fall back to 0 and 1. Candy starts from these same entries, so moving one moves its
// twin as well.
std::vector<Landmark> PlainLandmarks(IslandTheme island) {
    switch (island) {
        case IslandTheme::Harbour: return {
            {{Lighthouse, kRed}, {-10.3, -13.9}}, {{Cottage, kRed}, {-12.6, -8}, -20}, {{Cottage, kBlue}, {-16.6, -5.4}, -35},
            {{Cottage, kOrange}, {-13.2, -0.6}, -15}, {{Stall, kRed}, {-6.6, 2}, -20}, {{BeachHut, kBlue}, {11.5, -10.2}, 10},
            {{BeachHut, kPink}, {13.6, -8.8}, 20}, {{Kiosk, kPink}, {11.4, 4.2}}, {{Cottage, kTeal}, {7.8, 34.6}, 10},
            {{Cottage, kRed}, {13.4, 30.6}, 25}, {{Windmill, kBlue}, {12.6, 36.4}, 10}, {{Stall, kBlue}, {4.8, 30.4}, 25},
            {{FlowerBed, kRed}, {6, -12}}, {{FlowerBed, kGold}, {9, -11.2}}, {{CoconutPalm, kLeaf}, {13.8, -5}, 20, 1.2},
            {{Dinghy, kRed}, {3, -18.2}, 15}, {{Dinghy, kGold}, {4.9, -18}, -10}, {{Dinghy, kBlue}, {-17.6, -15.4}, 60},
            {{Sailboat, kRed}, {15.6, -17.4}, 70}, {{Sailboat, kGold}, {3, -29}, -80}, {{Sailboat, kPink}, {27, 22}, 50},
            {{Buoy, kRed}, {-5, -25.6}}, {{Buoy, kLeaf}, {7, -25.8}}, {{Buoy, kRed}, {21.4, 12}}, {{Buoy, kLeaf}, {-21.4, 22}}};
        // The two crags share a drawing and a colour, and so one mesh. The turn of 150 and the
        // scale of 0.85 are what tell them apart.
        case IslandTheme::Pinewood: return {
            {{Cabin, kRed}, {14.4, 10.4}, 20}, {{Tent, kOrange}, {8, 3.4}, -25}, {{Tent, kBlue}, {14, 4.4}, 40},
            {{Campfire, kOrange}, {10.4, 6.8}}, {{Lookout, kRed}, {15.6, -1.4}}, {{Pond, kSand}, {-10.6, 23.4}},
            {{Cabin, kTeal}, {-14, 18.4}, -25}, {{Crag, kMoss}, {-7, 44.2}}, {{Crag, kMoss}, {8.4, 42.6}, 150, 0.85},
            {{Stall, kLeaf}, {-8, -2.4}, -30}, {{Tent, kGold}, {3.4, -25}, 15}, {{Kiosk, kOrange}, {7, 30.4}},
            {{Dinghy, kOrange}, {8.4, -32.6}, 70}, {{Sailboat, kOrange}, {23, -22}, 30},
            {{Buoy, kRed}, {-22, -9}}, {{Buoy, kGold}, {-22, 26}}};
        // Both pyramids are turned by the same -20, so their sides stay parallel, and the second
        // is just over half the size.
        case IslandTheme::Dunes: return {
            {{Pyramid, kTerracotta}, {-11.8, -5.8}, -20}, {{Pyramid, kTerracotta}, {-17, -13.4}, -20, 0.55},
            {{Pond, kLime}, {-10.8, 16.6}}, {{CoconutPalm, kLeaf}, {-14.2, 17}, 30, 1.2}, {{BazaarTent, kViolet}, {6.6, -29}},
            {{BazaarTent, kRed}, {11, -28.6}, 20}, {{BazaarTent, kTeal}, {6.4, -34}, -15}, {{DomedHouse, kTeal}, {12, -23.8}, 15},
            {{DomedHouse, kGold}, {-16.6, -20.4}, -20}, {{DomedHouse, kBlue}, {-15, -26.6}, -10, 0.85},
            {{Camel, kRed}, {-10.6, -28.6}, 20}, {{Camel, kViolet}, {-14.6, 0.6}, -15}, {{Mesa, kClay}, {-8.4, 29.4}},
            {{Stall, kOrange}, {5, 26.4}, 20}, {{Sailboat, kViolet}, {15, -39}, 60},
            {{Buoy, kRed}, {21.6, 8}}, {{Buoy, kGold}, {-24, 12}}};
        // Yaw comes before scale, so the last iceberg spells out a yaw of 0 just to reach its 0.8.
        case IslandTheme::Frost: return {
            {{Rink, kRed}, {-8, 5.6}}, {{IceCastle, kBlue}, {-14.2, 6.6}, -15}, {{Igloo, kRed}, {10.8, 17}, 25},
            {{Igloo, kGold}, {12.6, 23}, 10}, {{Cabin, kSnow}, {-11.6, -18.4}, -20}, {{Igloo, kViolet}, {-8, -25.4}, -20},
            {{Mountain, kSlate.Lighter(0.25)}, {-10.4, 27.4}}, {{Stall, kBlue}, {5, -26.2}, 20},
            {{Snowman, kLeaf}, {7.6, 22}, 10, 1.3}, {{Iceberg, kIce}, {-24, 6}}, {{Iceberg, kIce}, {9, -35}, 40},
            {{Iceberg, kIce}, {23, 30}, -30, 1.3}, {{Iceberg, kIce}, {-13, -36}, 0, 0.8}, {{Buoy, kRed}, {21.6, -4}}};
    }
    // Reached only by a value outside the four cases, which gets no landmarks.
    return {};
}

// What a landmark turns into. The others, stalls and boats, are sweet enough as they are.
constexpr std::pair<Prop::Drawing, Prop::Drawing> kSweetTwins[] = {
    {Lighthouse, IceCreamTower}, {Windmill, IceCreamTower}, {Lookout, IceCreamTower},
    {Cottage, GingerbreadHouse}, {Cabin, GingerbreadHouse}, {DomedHouse, GingerbreadHouse}, {Igloo, GingerbreadHouse},
    {Pyramid, LayerCake}, {Crag, LayerCake}, {Mesa, LayerCake}, {Mountain, LayerCake}, {IceCastle, LayerCake},
    {Tent, Cupcake}, {BeachHut, Cupcake}, {Camel, Cupcake}, {CoconutPalm, LollipopTree},
    {Dinghy, Doughnut}, {Iceberg, Doughnut},
};
// clang-format on

}  // namespace

Theme ThemeOf(IslandTheme island, Flavour flavour) {
    // Both tables are indexed by the enum's value, so they must follow its order and cover all of
    // it. This one holds functions, so only the chosen theme is built.
    constexpr std::array kPlain{Harbour, Pinewood, Dunes, Frost};
    constexpr std::array kIcings{Rgb(0xA4EBD0), Rgb(0xD5BDF8), Rgb(0xFFEC9E), Rgb(0xBFE6FF)};
    const auto index = static_cast<size_t>(island);
    return flavour == Flavour::Candy ? Candy(kIcings[index]) : kPlain[index]();
}

std::vector<Landmark> LandmarksOf(IslandTheme island, Flavour flavour) {
    std::vector<Landmark> landmarks = PlainLandmarks(island);
    if (flavour == Flavour::Plain) return landmarks;
    for (Landmark& landmark : landmarks) {
        // Matched by drawing alone, whatever the colour: cabins in red, teal and snow all become
        // gingerbread houses.
        const auto twin =
            std::ranges::find(kSweetTwins, landmark.prop.draw, [](const auto& pair) { return pair.first; });
        // Without a twin, as with Stall or Pond, the landmark stays as it is.
        if (twin == std::end(kSweetTwins)) continue;
        const Prop sweet{twin->second, landmark.prop.accent};
        // Fits the twin into the old footprint. A radius of 3 against 4 multiplies the scale by
        // 0.75, while 3 against 1 stops at 1.2. Multiplying keeps the scale that was set by hand,
        // and the old prop's radius is needed, so this has to come before the swap.
        landmark.scale *= std::min(1.2f, landmark.prop.Radius() / sweet.Radius());
        landmark.prop = sweet;
    }
    return landmarks;
}

// Positions are offsets from the island's centre and must keep within the 34 by 56 that Terrain
// maps to each side; the farthest reach 32 along x. Terrain seeds each outline by its place in the
// list, so reordering changes the shapes, and a new islet disturbs least at the end.
std::vector<Islet> IsletsOf(IslandTheme island) {
    switch (island) {
        case IslandTheme::Harbour: return {{{11, -33}, 3.4}, {{-11, -32}, 2.4}, {{-11.6, 41.6}, 1.9}, {{-29, 16}, 3}};
        case IslandTheme::Pinewood: return {{{-25, 38}, 3.4}, {{23, 47}, 3}, {{-28, -10}, 2.6}};
        case IslandTheme::Dunes: return {{{-14, -47}, 3.8}, {{14, 35}, 2.8}, {{29, 4}, 3}};
        case IslandTheme::Frost: return {{{13, 49}, 3.2}, {{29, -8}, 2.8}};
    }
    return {};
}

}  // namespace velmora::models

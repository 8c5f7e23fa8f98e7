/*
 * Declares the drawings that themes and landmarks are assembled from, with a few shared colours
 * and parts. The props share one signature: a builder, whose pending placement decides where the
 * drawing goes, and one colour, which varies a single feature. A new prop should keep to that form
 * so that it can be used like the others. The last few helpers take other arguments, because they
 * are pieces of a drawing and not props.
 */
#pragma once

#include "scenes/models/Shapes.h"

// The drawings of every prop; see Prop.h. Whatever floats has its waterline at y = 0.
namespace velmora::models {

// Being inline, these constants are one object shared by all the files that include this header.
inline constexpr Color kSnow = Rgb(0xF8FCFF);
inline constexpr Color kIce = Rgb(0x8FDCF7);
inline constexpr Color kSandstone = Rgb(0xF2C272);
inline constexpr Color kClay = Rgb(0xD9773F);

// On every island.
void Lamp(MeshBuilder& mesh, Color iron);
void Bench(MeshBuilder& mesh, Color slats);
void Pennant(MeshBuilder& mesh, Color cloth);
void Stall(MeshBuilder& mesh, Color awning);
void Kiosk(MeshBuilder& mesh, Color roof);
void BalloonCart(MeshBuilder& mesh, Color cart);
void CafeTable(MeshBuilder& mesh, Color shade);
void Hedge(MeshBuilder& mesh, Color leaves);
void FlowerBed(MeshBuilder& mesh, Color petals);
void Shrub(MeshBuilder& mesh, Color leaves);
void FloweringShrub(MeshBuilder& mesh, Color petals);
void Blossoms(MeshBuilder& mesh, Color petals);
void Tuft(MeshBuilder& mesh, Color blades);
void Pebbles(MeshBuilder& mesh, Color stone);
void Boulder(MeshBuilder& mesh, Color stone);
void Pond(MeshBuilder& mesh, Color bank);
void Buoy(MeshBuilder& mesh, Color paint);

// Harbour.
void Lighthouse(MeshBuilder& mesh, Color bands);
void Cottage(MeshBuilder& mesh, Color roof);
void Windmill(MeshBuilder& mesh, Color cap);
void BeachHut(MeshBuilder& mesh, Color boards);
void Parasol(MeshBuilder& mesh, Color shade);
void Starfish(MeshBuilder& mesh, Color skin);
void AnchorStatue(MeshBuilder& mesh, Color iron);
void CoconutPalm(MeshBuilder& mesh, Color fronds);
void RoundTree(MeshBuilder& mesh, Color leaves);
void Dinghy(MeshBuilder& mesh, Color hull);
void Sailboat(MeshBuilder& mesh, Color sail);

// Pinewood.
void Fir(MeshBuilder& mesh, Color needles);
void Cabin(MeshBuilder& mesh, Color roof);
void Tent(MeshBuilder& mesh, Color canvas);
void Campfire(MeshBuilder& mesh, Color flame);
void Lookout(MeshBuilder& mesh, Color roof);
void Crag(MeshBuilder& mesh, Color top);
void Mushrooms(MeshBuilder& mesh, Color caps);
void GiantMushroom(MeshBuilder& mesh, Color cap);
void Logs(MeshBuilder& mesh, Color bark);

// Dunes.
void Pyramid(MeshBuilder& mesh, Color stone);
void Obelisk(MeshBuilder& mesh, Color stone);
void DomedHouse(MeshBuilder& mesh, Color dome);
void BazaarTent(MeshBuilder& mesh, Color cloth);
void Mesa(MeshBuilder& mesh, Color rock);
void Camel(MeshBuilder& mesh, Color saddle);
void Saguaro(MeshBuilder& mesh, Color skin);
void BarrelCactus(MeshBuilder& mesh, Color flower);
void Pots(MeshBuilder& mesh, Color glaze);
void Drift(MeshBuilder& mesh, Color grains);

// Frost.
void SnowyFir(MeshBuilder& mesh, Color needles);
void FestiveFir(MeshBuilder& mesh, Color needles);
void Igloo(MeshBuilder& mesh, Color flag);
void Snowman(MeshBuilder& mesh, Color scarf);
void IceCastle(MeshBuilder& mesh, Color spires);
void IceCrystals(MeshBuilder& mesh, Color ice);
void Mountain(MeshBuilder& mesh, Color rock);
void Rink(MeshBuilder& mesh, Color rail);
void Penguins(MeshBuilder& mesh, Color coats);
void Presents(MeshBuilder& mesh, Color paper);
void Floe(MeshBuilder& mesh, Color ice);
void Iceberg(MeshBuilder& mesh, Color ice);

// Candy.
void LollipopTree(MeshBuilder& mesh, Color swirl);
// The colour fades to a lighter tone across both puffs, while the trunk stays white and pink.
void FlossTree(MeshBuilder& mesh, Color floss);
void CandyCane(MeshBuilder& mesh, Color stripe);
void Gumdrops(MeshBuilder& mesh, Color jelly);
// `icing` is banded with a lighter tone of itself. The case and the cherry keep their own colours.
void Cupcake(MeshBuilder& mesh, Color icing);
void Doughnut(MeshBuilder& mesh, Color icing);
// Colours one strand of three; the other two come from kBrights.
void SugarStrands(MeshBuilder& mesh, Color first);
// `icing` reaches only the roof, lightened by 0.45. The walls, doors and corner posts are fixed.
void GingerbreadHouse(MeshBuilder& mesh, Color icing);
// `scoop` tints the middle ball alone, lightened by 0.4, between a mint one and a cream one.
void IceCreamTower(MeshBuilder& mesh, Color scoop);
// `icing`, mixed with rose, covers the bottom and top tiers. The middle tier is always cream.
void LayerCake(MeshBuilder& mesh, Color icing);

// Parts that several drawings share.
void Gable(MeshBuilder& mesh, Vec3 size, const Paint& wall, Color roof);  // a house whose ridge runs along z
// Drawn at the pending placement, so the caller moves it to the wall and scales it first, as
// GingerbreadHouse does.
void Window(MeshBuilder& mesh, Color glass);
// An outline for ground shapes, such as the island of the skin pictures, which takes 14 sides in
// place of the default 10.
Outline Blob(Vec2 radii, int seed, int sides = 10);

}  // namespace velmora::models

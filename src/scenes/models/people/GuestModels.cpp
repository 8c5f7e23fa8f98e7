/*
 * Builds the meshes of ordinary guests and VIPs from two constant tables and hands out a figure by
 * index. A table row gives four colours, a dress flag and a function for the extras; Dressed draws
 * the common body, hair and face from it and calls that function last, to add hats, capes and the
 * like to the finished body. Each public function builds its whole table on its first call and
 * keeps the meshes, so later calls only wrap one of them in a figure.
 */
#include "scenes/models/Figures.h"
#include "scenes/models/Shapes.h"
#include "scenes/models/people/Complexions.h"

// Guests are some twenty pixels tall and come in hundreds, so each is a big head, one strong colour and one thing that
// shows from above, in as few triangles as will do.
namespace velmora::models {
namespace {

constexpr float kHead = 0.44;
constexpr float kBrow = 1.26;

struct Guest {
    Color skin, hair, top, legs;
    // A plain function pointer, so a row's lambda can't capture anything; its colours are written
    // into its body.
    void (*extras)(MeshBuilder&);
    bool wearsDress = false;
};

void Hair(MeshBuilder& mesh, Color color) {
    Shell(mesh, {{kHead + 0.04, kBrow}, {0.34, 1.5}, {0, 1.58}}, color);
    // The three panels are 60 degrees wide and centred on 120, 180 and 240, so hair hangs from 90
    // round to 270 and the face stays open.
    for (const float turn : {120, 180, 240}) {
        mesh.RotY(turn).Quad(Polar(30, kHead, 0.92), Polar(30, kHead + 0.04, kBrow), Polar(-30, kHead + 0.04, kBrow),
                             Polar(-30, kHead, 0.92), color);
    }
}

void Hat(MeshBuilder& mesh, float brim, float height, Color color, Color band) {
    Shell(mesh.Up(1.36), {{brim, 0}, {0.36, 0.1}}, color);
    Shell(mesh.Up(1.36), {{0.37, 0.08}, {0.33, height}}, band);
    mesh.Up(1.36 + height).RotY(30).Disc(0.33, color, 6);
}

void Balloon(MeshBuilder& mesh, Color color) {
    mesh.Sheet({{0.5, 0.4, 0.1}, {0.6, 1.85, -0.1}, {0.66, 1.85, -0.1}}, kWhite);
    Shell(mesh.At(0.63, 1.8, -0.1), {{0, 0}, {0.33, 0.3}, {0.29, 0.6}, {0, 0.74}}, color, 5);
}

void Crown(MeshBuilder& mesh) {
    Post(mesh.Up(1.45), 0.34, 0.2, Glow(kGold), 5);
    // The corners at x 0.2 and z 0.275 lie 0.34 from the axis, the band's radius, so each point
    // stands on one side of the five-sided band and leans out to 0.36.
    mesh.Around(5, [&] { mesh.Sheet({{-0.2, 1.65, 0.275}, {0, 1.95, 0.36}, {0.2, 1.65, 0.275}}, Glow(kGold)); });
}

void Cape(MeshBuilder& mesh, Color color) {
    mesh.Sheet({{-0.3, 0.85, -0.25}, {0.3, 0.85, -0.25}, {0.55, 0.1, -0.6}, {-0.55, 0.1, -0.6}}, color);
}

void Sunglasses(MeshBuilder& mesh) {
    Pane(mesh.At(0, 1.04, 0.4).RotY(180), {0.56, 0.18}, kInk);
}

// A row's position is its variant number, so reordering the rows changes who appears for a given
// number.
constexpr Guest kGuests[] = {
    {kFair, kChestnut, kBlue, kNavy,
     [](MeshBuilder& mesh) {
         Shell(mesh, {{0.5, 1.28}, {0.38, 1.54}, {0, 1.63}}, kRed);
         mesh.Sheet({{-0.27, 1.32, 0.38}, {-0.22, 1.28, 0.78}, {0.22, 1.28, 0.78}, {0.27, 1.32, 0.38}}, kWhite);
     }},
    {kFair, kBlond, kPink, kWhite,
     [](MeshBuilder& mesh) { mesh.MirrorX([&] { Gem(mesh.At(0.56, 1.2, -0.08).Scaled(1, 1.4, 1), 0.24, kBlond); }); },
     true},
    {kBrown, kRaven, kGold, kBlue, [](MeshBuilder& mesh) { Balloon(mesh, kRed); }},
    {kTanned, kChestnut, kTeal, kCream, [](MeshBuilder& mesh) { Hat(mesh, 0.7, 0.3, kLemon, kOrange); }},
    {kFair, kGinger, kLeaf, kCocoa,
     [](MeshBuilder& mesh) {
         mesh.At(0, 0.34, -0.38).TaperedBox({0.52, 0.52, 0.3}, {0.42, 0.2}, kOrange);
         mesh.At(0.48, 0.85, 0.3).RotX(180).Cone(0.13, 0.4, kBiscuit, 3);
         Gem(mesh.At(0.48, 0.95, 0.3), 0.21, kRose);
     }},
    {kTanned, kRaven, kViolet, kWhite,
     [](MeshBuilder& mesh) {
         Gem(mesh.At(0, 1.62, -0.16), 0.27, kRaven, 5);
         mesh.MirrorX([&] { mesh.Sheet({{0, 1.56, 0.12}, {0.36, 1.8, 0.1}, {0.42, 1.44, 0.26}}, kPink); });
     },
     true},
};

constexpr Guest kVips[] = {
    {kFair, kSilver, kWhite, kGold,
     [](MeshBuilder& mesh) {
         Crown(mesh);
         Cape(mesh, kRed);
     }},
    {kBrown, kRaven, kGold, kWhite,
     [](MeshBuilder& mesh) {
         Crown(mesh);
         Cape(mesh, kViolet);
     },
     true},
    {kTanned, kChestnut, kInk, kInk,
     [](MeshBuilder& mesh) {
         Hat(mesh, 0.62, 0.7, kInk, kGold);
         Cape(mesh, kGold);
     }},
    {kFair, kBlond, kRed, kWhite,
     [](MeshBuilder& mesh) {
         Hat(mesh, 0.85, 0.28, kWhite, kGold);
         Sunglasses(mesh);
     },
     true},
    {kTanned, kPink, kGold, kWhite,
     [](MeshBuilder& mesh) {
         Sunglasses(mesh);
         Cape(mesh, kWhite);
         Balloon(mesh, kGold);
     }},
};

MeshPtr Dressed(const Guest& guest) {
    MeshBuilder mesh;
    Shell(mesh, {{guest.wearsDress ? 0.5 : 0.38, guest.wearsDress ? 0.2 : 0.3}, {0.25, 0.86}}, guest.top);
    // The neck starts at 0.78, inside the body that ends at 0.86, and the skin runs 0.02 above the
    // brow, under the hair's rim, so neither joint shows a gap.
    Shell(mesh, {{0.24, 0.78}, {kHead, 0.96}, {kHead, kBrow + 0.02}}, guest.skin);
    Hair(mesh, guest.hair);
    mesh.MirrorX([&] {
        Post(mesh.At(0.16, 0, 0), 0.16, 0.34, guest.legs, 3);
        // Built upwards from the hand and leaned inwards by 32 degrees: the 0.6 long arm ends near
        // x 0.18, y 0.91, at the shoulder.
        Shell(mesh.At(0.5, 0.4, 0.06).RotZ(32), {{0, -0.06}, {0.13, 0.06}, {0, 0.6}}, Bands(guest.skin, guest.top), 3);
        Pane(mesh.At(0.13, 1.04, 0.37).RotY(180), {0.09, 0.15}, kInk);
    });
    guest.extras(mesh);
    return mesh.Build();
}

std::vector<MeshPtr> Crowd(std::span<const Guest> guests) {
    std::vector<MeshPtr> meshes;
    std::ranges::transform(guests, std::back_inserter(meshes), Dressed);
    return meshes;
}

}  // namespace
}  // namespace velmora::models

namespace velmora {

engine::ObjectPtr GuestModel(int variant) {
    // Built once, on the first call; at throws for an index outside the table, a negative one
    // included.
    static const auto meshes = models::Crowd(models::kGuests);
    return models::Figure(meshes.at(variant));
}

engine::ObjectPtr VipModel(int variant) {
    static const auto meshes = models::Crowd(models::kVips);
    return models::Figure(meshes.at(variant));
}

}  // namespace velmora

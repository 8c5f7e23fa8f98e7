/*
 * Builds the small figures of guests, VIPs and staff, and the treasure chest. The people share one
 * white mesh, and the renderer's colour and the root's scale tell them apart.
 */
#include "scenes/models/Figures.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace velmora {
namespace {

using namespace engine;

constexpr Color kShirts[] = {Rgb(0xF0503C), Rgb(0x3C8CF0), Rgb(0xFFC83D), Rgb(0x58C04A), Rgb(0xF078B4), Rgb(0x9060E0)};

ObjectPtr Person(Color shirt, float scale = 1) {
    // Static, so it is built on the first call and reused afterwards. The head's centre at 1.15
    // plus its radius of 0.4 gives the height of 1.55.
    static const MeshPtr mesh = MeshBuilder().Taper(0.42f, 0.3f, 0.85f, kWhite, 6).Up(1.15f).Sphere(0.4f, kWhite, 6).Build();
    ObjectPtr root = Object::Make("figure");
    root->SetLocalScale(scale);
    root->Add<MeshRenderer>(mesh, shirt).castsShadow = false;
    return root;
}

}  // namespace

ObjectPtr GuestModel(int variant) {
    // The variant is used as an index without a check, so it must stay within kShirts.
    return Person(kShirts[variant]);
}

ObjectPtr VipModel(int variant) {
    return Person(kShirts[variant].Lighter(0.6f));
}

ObjectPtr StaffModel(std::string_view /*uid*/) {
    return Person(Rgb(0x2B4A8C), 1.3f);
}

ObjectPtr ChestModel() {
    ObjectPtr root = Object::Make("chest");
    root->Add<MeshRenderer>(MeshBuilder().BevelBox({1.8f, 1.2f, 1.3f}, 0.15f, Topped(Rgb(0x9A5B2E), Rgb(0xFFC83D))).Build());
    return root;
}

}  // namespace velmora

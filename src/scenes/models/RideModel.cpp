/*
 * Assembles a skin around a root object whose SkinsData collects the seats, animator and clip as
 * the Add methods and Animate are called. Finish, in the header, moves the root out, so nothing
 * may be added after it. RegisterSkin then files the template along with its picture and clip.
 */
#include "scenes/models/RideModel.h"

#include "platform/render/ModelPicture.h"
#include "platform/storage/Assets.h"
#include "progression/skins/SkinsData.h"

namespace velmora {
namespace {

engine::Object& AddSeatPoint(engine::Object& part, engine::Vec3 position, float yaw) {
    engine::Object& seat = part.AddChild("seat", position);
    seat.SetLocalRotation(engine::AngleAxis(yaw, engine::kUp));
    return seat;
}

}  // namespace

RideModel::RideModel(std::string name) : root(engine::Object::Make(std::move(name))) {
    root->Add<SkinsData>();
}

SkinsData& RideModel::Skin() const {
    return *root->Get<SkinsData>();
}

engine::Object& RideModel::AddSeat(engine::Object& part, engine::Vec3 position, float yaw) {
    return *Skin().playingSeats.emplace_back(AddSeatPoint(part, position, yaw));
}

engine::Object& RideModel::AddRunSeat(engine::Object& part, engine::Vec3 position, float yaw) {
    return *Skin().secondPlayingSeats.emplace_back(AddSeatPoint(part, position, yaw));
}

void RideModel::Animate(std::function<void(float t)> pose) {
    // Puts the parts in the boarding pose at once. It must come before `pose` is moved into the
    // clip below.
    pose(0);
    auto& animator = root->Add<engine::Animator>(engine::AnimationClip{
        .name = "run", .loop = true, .pose = [pose = std::move(pose)](engine::Object&, float t) { pose(t); }});
    // At speed 0 the clip does not advance by itself.
    animator.speed = 0;
    Skin().animator = animator;
    Skin().animationClip = animator.CurrentClip();
}

void RideModel::AddTrack(engine::BezierPath::Shape lap) {
    root->Add<engine::BezierPath>(std::move(lap));
    // A clip with a name but no pose. It replaces one set by Animate, as both write the same
    // field.
    Skin().animationClip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "play"});
}

void RegisterSkin(const std::string& skinUID, engine::Template model, engine::Template pictured) {
    if (!pictured) pictured = model;
    // A first skin also answers for its structure: "ST0000" gives "ST00" as a second key, while
    // "ST0001" gives an empty one, which is skipped.
    const std::string ride = skinUID.ends_with("00") ? skinUID.substr(0, skinUID.size() - 2) : "";
    for (const std::string& key : {skinUID, ride}) {
        if (key.empty()) continue;
        engine::RegisterModelSprite("model:" + key, pictured);
        engine::RegisterModelClip("clip:" + key, pictured);
    }
    engine::Assets::Register(skinUID, std::move(model));
}

}  // namespace velmora

/*
 * Assembles the guests, mood bubbles and boats as templates, and puts staff and chests straight
 * into the scene. RegisterPopulation hands most template builders to Assets under string keys,
 * while the bubble's builder goes to the emoji manager in AddPopulation. Parts find each other
 * through references set here, and a guest's parts also react to its onPrepare, onQueue and onMove
 * events. AddPopulation adds the systems too, and returns the spawner for the caller to pass on.
 */
#include "scenes/park/Population.h"

#include "core/design/StaffData.h"
#include "guests/billboards/FaceCameraEntity.h"
#include "guests/boats/BoatEntitySystem.h"
#include "guests/boats/BoatMove.h"
#include "guests/boats/BoatTransfer.h"
#include "guests/emoji/Emoji.h"
#include "guests/emoji/GuestEmojiManager.h"
#include "guests/emoji/GuestEmojiSystem.h"
#include "guests/paths/PathLogic.h"
#include "guests/piers/Piers.h"
#include "guests/piers/Piers_Event.h"
#include "guests/pools/PrewarmSpawn.h"
#include "guests/pools/Spawner.h"
#include "guests/staff/Staff.h"
#include "guests/visitors/EntitySystem.h"
#include "platform/host/Device.h"
#include "platform/host/Random.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Easing.h"
#include "platform/render/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Particles.h"
#include "platform/storage/Assets.h"
#include "rewards/chest/Floating_Chest_Box.h"
#include "scenes/models/Figures.h"
#include "scenes/models/Transport.h"
#include "scenes/park/Layout.h"
#include "scenes/world/Markers.h"
#include "world/labels/DebugTextWorldCanvas.h"
#include "world/taps/TapDetect.h"

namespace velmora::park {
namespace {

using namespace engine;

// Becomes part of the asset keys, as in "Visitor_Model_2_Event_1" and "Event_Boat_1".
constexpr int kLiveEventId = 1;
// Each guest has a pace of its own, or a crowd that arrived together would show its moods all at once.
constexpr float kQuickestMoodRoll = 8, kSlowestMoodRoll = 18;
// Stays well below the 8 seconds that are the least a guest can draw for its own mood timer.
constexpr float kMoodSeconds = 4;

// Guests

Visitor::Hop Hop() {
    // The curves are read at the time into the hop times its duration. A hop is at rest 0.15 s in.
    constexpr float kHop = 0.5f;
    // Keys are written as seconds times kHop to match that reading. The height peaks at key 0.4 *
    // 0.5 = 0.2, which is read 0.4 s into the hop, and the last key, 0.25, is read at its end, 0.5
    // s. Each curve ends on the value it starts with, so that one hop runs into the next without a
    // jump.
    return {
        .animPositionY = {{0, 0.17f}, {0.09f * kHop, 0}, {0.2f * kHop, 0}, {0.4f * kHop, 0.24f}, {kHop * kHop, 0.17f}},
        .animScaleXZ = {{0, 1}, {0.11f * kHop, 1.08f}, {0.15f * kHop, 1}, {0.3f * kHop, 0.95f}, {kHop * kHop, 1}},
        .animScaleY = {{0, 1.03f}, {0.11f * kHop, 0.9f}, {0.15f * kHop, 1}, {0.3f * kHop, 1.08f}, {kHop * kHop, 1.03f}},
        .animDuration = kHop};
}

// Everybody follows the same line at the same pace, so each is drawn a step to one side of it, or those who meet would
// walk inside one another. A new side is taken behind the puff of arriving or of leaving a seat.
void AddElbowRoom(Visitor& visitor) {
    static constexpr Vec3 kPlaces[] = {{-0.5f, 0, 0.1f},   {0.5f, 0, -0.1f}, {0, 0, 0.3f},
                                       {-0.42f, 0, -0.3f}, {0.42f, 0, 0.3f}, {0, 0, -0.25f}};
    // Moves the parts sideways only: each keeps its own height, or the emoji would drop to the
    // ground. The parts are looked up at every call, so shadow and emojiController must be set
    // before the first event fires.
    const auto standAt = [&visitor](Vec3 place) {
        for (const auto& part : {visitor.model, visitor.shadow, visitor.emojiController->emojiParent}) {
            part->SetLocalPosition({place.x, part->LocalPosition().y, place.z});
        }
    };
    visitor.onMove.Add(&visitor, [standAt] { standAt(Random::Pick(kPlaces)); });
    // A queue is narrower than a walkway, so the guest keeps its side but is drawn in towards the
    // line: {-0.5, 0.1} becomes {-0.2, 0.1}, and {0.42, 0.3} becomes {0.35, 0.15}. The shadow can
    // stand for all three parts because they share x and z. Its height is clamped to 0, which does
    // no harm as standAt ignores it.
    visitor.onQueue.Add(&visitor, [standAt, &visitor] {
        constexpr Vec3 kByTheRope{-0.2f, 0, -0.15f}, kByTheRide{0.35f, 0, 0.15f};
        standAt(glm::clamp(visitor.shadow->LocalPosition(), kByTheRope, kByTheRide));
    });
    // Back to the centre, so that the offset from the walkway is not carried into the ride.
    visitor.onPrepare.Add(&visitor, [standAt] { standAt({}); });
}

void AddShadow(Visitor& visitor) {
    visitor.shadow = visitor.GetObject().AddChild("shadow");
    auto& blob = visitor.shadow->Add<BlobShadow>(0.22f);
    // A rider's blob would hang in the air.
    visitor.onPrepare.Add(&blob, [&blob] { blob.SetEnabled(false); });
    // Undoes the hiding above once a guest who has ridden walks again.
    visitor.onMove.Add(&blob, [&blob] { blob.SetEnabled(true); });
}

void AddMoods(Visitor& visitor) {
    using enum Visitor::VisitorState;
    auto& moods = visitor.GetObject().Add<GuestEmojiController>();
    moods.visitor = visitor;
    // Drawn once for each guest object, when it is built.
    moods.duration = Random::Range(kQuickestMoodRoll, kSlowestMoodRoll);
    // Coins and emoji share one anchor above the head, so AddElbowRoom shifts both along with the
    // guest.
    moods.emojiParent = moods.coinRewardPosition = visitor.GetObject().AddChild("emojiParent", {0, 1.3f, 0});
    // The pictures are grouped by the state a guest is in. A state without an entry here has no
    // pictures of its own.
    moods.emojiGroups = {{move, {"emoji:😀", "emoji:😎", "emoji:🍦", "emoji:🎈", "emoji:🎵", "emoji:📸"}},
                         {queue, {"emoji:🍿", "emoji:😴", "emoji:🥤", "emoji:🤔"}},
                         {prepare, {"emoji:🤩", "emoji:😬", "emoji:🎉"}}};
    visitor.emojiController = moods;
}

// Bubbles

// A round speech bubble whose tail points down at the marker's position. Returns the picture in it.
Widget AddSpeechBubble(Widget marker, std::string name, Sprite picture, Color ground, float size) {
    // The 12 that lifts the bubble off the marker matches the 12 by which the tail hangs below it.
    // Change both together, or the tail no longer ends at the marker.
    const Widget bubble = marker.Child(std::move(name)).Size(size, size).Anchor({0.5f, 0}, {0, 12}).PopIn();
    const BoxStyle box{.radius = size, .fill = ground, .border = 4, .borderColor = theme::kOutline};
    bubble.Child("tail").Size(22, 22).Anchor({0.5f, 0}, {0, -12}).Ground(box);
    // The picture takes about two thirds of the disc: 50 of 76 for a small bubble, 69 of 104 for a
    // large one.
    return bubble.Child("disc").Fill().Ground(box).AsOverlay().Icon(std::move(picture), size * 0.66f);
}

ObjectPtr Bubble() {
    constexpr float kUnitsPerMetre = 10;  // the pool shows a bubble at a tenth of its size
    constexpr float kSmall = 76;
    constexpr float kLarge = 104;

    ObjectPtr root = Object::Make("Emoji");
    root->tag = "Emoji";
    root->SetActive(false);
    root->Add<FaceCameraEntity>();
    auto& emoji = root->Add<Emoji>();
    // The collider sits on the root, outside fullSize, so its measures are multiplied by hand: 1.4
    // becomes 14, which the pool's scale brings back to 1.4.
    emoji.m_collider = root->Add<Collider>(1.4f * kUnitsPerMetre, Vec3{0, 1.2f * kUnitsPerMetre, 0});

    Object& fullSize = root->AddChild("fullSize");
    // Cancels the pool's tenth, so that everything below can be laid out in plain metres.
    fullSize.SetLocalScale(kUnitsPerMetre);
    const Widget marker = AddMarker(fullSize, "looks", {}).Size(1, 1);
    // Gives back the bubble as a whole rather than the picture in it, since these pictures are
    // fixed and only the bubble is needed later.
    const auto look = [&](const char* name, Sprite picture, Color ground, float size) -> Ref<Object> {
        AddSpeechBubble(marker, name, std::move(picture), ground, size);
        return marker.Find(name);
    };
    // Starts without a picture. The widget is kept in emojiImage, so that the picture can be set
    // later.
    emoji.emojiImage = AddSpeechBubble(marker, "normalEmoji", {}, kWhite, kSmall);
    emoji.normalEmoji = marker.Find("normalEmoji");
    emoji.angryEmoji = look("angryEmoji", "emoji:😠", Rgb(0xFFD2C8), kSmall * 0.8f);
    emoji.facebookEmoji = look("facebookEmoji", "emoji:👋", Rgb(0xCFE4FF), kSmall);
    emoji.heartEmoji = look("heartEmoji", "heart", Rgb(0xFFE3EE), kLarge);
    emoji.videoEmoji = look("videoEmoji", "video", theme::ShadesOf(Tone::Blue).base, kLarge);
    emoji.vipEmoji = look("vipEmoji", "token", Rgb(0xFFEFA8), kLarge);
    return root;
}

// Boats

Particles& AddWake(Object& boat, std::string name, Vec3 position, float strength) {
    // Strength scales the rate, the top speed and the final size together. At 1.8 that makes 25.2
    // particles a second, a speed of up to 1.44 and an end size of 3.6. With no spread, the foam
    // runs straight astern.
    return boat.AddChild(std::move(name), position)
        .Add<Particles>(ParticleStyle{.loops = true,
                                      .rate = 14 * strength,
                                      .area = {kBoatWidth * 0.6f, 0, 0.4f},
                                      .direction = -kForward,
                                      .spread = 0,
                                      .speed = {0.2f, 0.8f * strength},
                                      .life = {1, 1.5f},
                                      .size = {0.6f, 1},
                                      .endSize = 2 * strength,
                                      .colors = {kWhite.WithAlpha(0.6f)},
                                      .fadeFrom = 0.1f,
                                      .liesFlat = true});
}

// Takes t from 0 to 1 over a clip. Every term goes through whole turns in that time, so the loop
// closes without a jerk. Position and rotation are overwritten, so it must be given an inner
// object and not the one that holds the place in the world.
void Rock(Object& afloat, float t) {
    afloat.SetLocalPosition({0, 0.06f * std::sin(kTau * t), 0});
    afloat.SetLocalRotation(Euler(1.2f * std::sin(kTau * t + 1), 0, 2 * std::cos(kTau * t)));
}

// Boats grow out of the distance and shrink into it, so that none is seen to appear or vanish.
void AddHorizonFade(Boat& boat) {
    constexpr float kFadeDistance = 2.5f;
    // The clip runs on the model alone, which leaves the root free to carry the boat along its
    // path.
    boat.model->Add<Animator>(
        AnimationClip{"Sail", 3, true, [&boat](Object& model, float t) {
                          Rock(model, t);
                          // Without piers there is no route to measure, so the scale stays as it
                          // was. Once piers is set, pathLogic must be set too.
                          if (!boat.piers) return;
                          const PathLogic& path = *boat.pathLogic;
                          const bool isFirst = boat.pathLogic == boat.piers->boatStartPath;
                          // The last path counts down to its end and the first counts up from its
                          // start, while those between give full size. If a path is both, its end
                          // decides.
                          const float fromHorizon = path.isEndPath ? path.Length() - boat.distanceTravelled
                                                    : isFirst      ? boat.distanceTravelled
                                                                   : kFadeDistance;
                          // Halfway through the fade, at 1.25, the ratio is 0.5 and the eased
                          // scale 0.75. The floor of 0.01 keeps the scale from reaching zero,
                          // where the transform could no longer be inverted.
                          model.SetLocalScale(std::max(0.01f, ease::OutQuad(Clamp01(fromHorizon / kFadeDistance))));
                      }});
}

ObjectPtr Ferry(BoatKind kind) {
    ObjectPtr root = Object::Make("boat");
    auto& boat = root->Add<Boat>();
    root->Add<BoatMove>().boat = root->Add<BoatTransfer>().boat = boat;
    boat.model = root->AddChild("model");
    boat.model->Adopt(BoatModel(kind));
    AddHorizonFade(boat);

    boat.model->tag = "Boost";
    // Raised by half its height, so that the box stands on the waterline instead of reaching below
    // it.
    boat.model->Add<Collider>(Vec3{kBoatWidth, 3, kBoatLength}, Vec3{0, 1.5f, 0});
    boat.tapDetect = boat.model->Add<TapDetect>();

    const Vec3 stern{0, 0.05f, -kBoatLength * 0.45f};
    const Vec3 bow{kBoatWidth * 0.45f, stern.y, kBoatLength * 0.3f};
    // The wakes hang on the root, so they neither rock nor shrink with the model. The port wave is
    // the starboard one with x mirrored.
    boat.particleSystems = {AddWake(*root, "wake", stern, 1), AddWake(*root, "starboardWave", bow, 0.7f),
                            AddWake(*root, "portWave", bow * Vec3{-1, 1, 1}, 0.7f)};
    // Kept out of particleSystems, so that it can be switched apart from the ordinary wakes.
    boat.speedupParticle = AddWake(*root, "fastWake", stern, 1.8f);
    if (Device::isDebugBuild) boat.debugText = AddStateLabel(*boat.model, {0, 4, 0});
    return root;
}

// Staff

AnimatorController StaffMoves() {
    // Makes a clip from a jump height and a turn. The half sine starts and ends on the ground and
    // peaks at t = 0.5, while the sway of 15 degrees goes through one whole cycle.
    const auto pose = [](float height, float turn) {
        return [=](Object& figure, float t) {
            figure.SetLocalPosition({0, height * std::sin(kPi * t), 0});
            figure.SetLocalRotation(Euler(0, 180 + turn * t + 15 * std::sin(kTau * t), 0));
        };
    };
    // Tap turns a full 360 degrees, from 180 to 540, so it ends facing the way Idle begins. It
    // does not loop, which lets the transition back to Idle wait for its end.
    return {.states = {{"Idle", 4, true, pose(0, 0)},
                       {"Ready", 0.6f, true, pose(0.4f, 0)},
                       {"Tap", 0.7f, false, pose(1, 360)}},
            .transitions = {{.to = "Ready", .trigger = "Ready"},
                            {.to = "Tap", .trigger = "Tap"},
                            {.from = "Tap", .to = "Idle", .afterClip = true}}};
}

}  // namespace

ObjectPtr Guest() {
    ObjectPtr root = Object::Make("Visitor");
    auto& visitor = root->Add<Visitor>();
    visitor.model = root->AddChild("model");
    visitor.spawnParticle = root->AddChild("puff", {0, 0.5f, 0})
                                .Add<Particles>(ParticleStyle{.duration = 0.1f,
                                                              .bursts = {{5}},
                                                              .speed = {1.2f, 2},
                                                              .life = {0.3f, 0.45f},
                                                              .drag = 3,
                                                              .size = {0.3f, 0.5f},
                                                              .endSize = 0.3f});
    if (Device::isDebugBuild) visitor.debugText = AddStateLabel(*root, {0, 1.6f, 0});
    // Built on the first call and then shared by all guests. It is const, so no guest can change
    // the hop of the others.
    static const auto hop = std::make_shared<const Visitor::Hop>(Hop());
    visitor.hop = hop;
    AddShadow(visitor);
    AddMoods(visitor);
    AddElbowRoom(visitor);
    return root;
}

void RegisterPopulation() {
    RegisterStaffPortraits();
    Assets::Register("Visitor1", Guest);
    for (int i = 0; i < Spawner::kVisitorModelCount; ++i) {
        // Keys count from 1 but models from 0, so "Visitor_Model_1" builds GuestModel(0). The
        // index is captured by value because the builder can be called after the loop has ended.
        Assets::Register(fmt::format("Visitor_Model_{}", i + 1), [i] { return GuestModel(i); });
    }
    for (int i = 0; i < Piers_Event::kVIPModelCount; ++i) {
        Assets::Register(fmt::format("Visitor_Model_{}_Event_{}", i + 1, kLiveEventId), [i] { return VipModel(i); });
    }
    Assets::Register("boat1", [] { return Ferry(BoatKind::Normal); });
    Assets::Register("boat2", [] { return Ferry(BoatKind::Premium); });
    Assets::Register("boat3", [] { return Ferry(BoatKind::Ad); });
    Assets::Register(fmt::format("Event_Boat_{}", kLiveEventId), [] { return Ferry(BoatKind::Event); });
}

Spawner& AddPopulation(Object& world) {
    Object& systems = world.AddChild("GuestSystems");
    systems.Add<EntitySystem>();
    systems.Add<BoatEntitySystem>();
    systems.Add<GuestEmojiSystem>();
    systems.Add<FaceCameraSystem>();
    systems.Add<PrewarmSpawn>();

    auto& bubbles = world.AddChild("GuestEmojiManager").Add<GuestEmojiManager>();
    bubbles.duration = kMoodSeconds;
    // Passes the function itself, so bubbles are built when the manager calls it.
    bubbles.bubbleTemplate = Bubble;
    return world.AddChild("Spawner").Add<Spawner>();
}

// The member must not be null: its uniqueID both names the object and picks the model.
void AddStaffFigure(Object& parent, std::shared_ptr<StaffData> member, Vec3 position) {
    Object& root = parent.AddChild(member->uniqueID, position);
    root.tag = "Staff";
    auto& staff = root.Add<Staff>();
    staff.m_Collider = root.Add<Collider>(Vec3{2.6f, 5, 2.6f}, Vec3{0, 2.5f, 0});
    root.Add<BlobShadow>(0.7f);
    Object& figure = root.AddChild("figure");
    figure.Adopt(StaffModel(member->uniqueID));
    staff.animator = figure.Add<Animator>(StaffMoves());

    const Widget marker = AddMarker(root, "objCanvasReadyToTap", {0, 2.4f, 0}).Size(1, 1);
    staff.objCanvasReadyToTap = marker;
    staff.imgCanvasReward = AddSpeechBubble(marker, "reward", "bolt", theme::ShadesOf(Tone::Green).light, 104);
    // Moved only here, because uniqueID is still read from member further up.
    staff.staffData = std::move(member);
}

Floating_Chest_Box& AddChest(Object& parent, Vec3 position) {
    Object& root = parent.AddChild("Chest", position);
    root.tag = "Chest";
    root.Add<Collider>(2.f, Vec3{0, 0.8f, 0});
    // The floating part is a child because Rock overwrites the local position, which on the root
    // would pull the chest away from its spot. The collider and sparkles stay on the root and keep
    // still.
    Object& afloat = root.AddChild("objFloatingChestBox");
    afloat.Adopt(ChestModel());
    afloat.Add<Animator>(AnimationClip{"Float", 2, true, Rock});
    root.AddChild("sparkles", kUp)
        .Add<Particles>(ParticleStyle{.loops = true,
                                      .playsOnEnable = true,
                                      .rate = 5,
                                      .area = {2.4f, 1, 2.4f},
                                      .spread = 20,
                                      .shape = ParticleStyle::Shape::Star,
                                      .size = {0.4f, 0.7f},
                                      .endSize = 0.2f,
                                      .spin = 120,
                                      .colors = {Rgb(0xFFF2A0), kWhite}});
    return root.Add<Floating_Chest_Box>();
}

}  // namespace velmora::park

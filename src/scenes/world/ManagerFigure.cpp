/*
 * Builds the figure that stands beside a structure as its manager, and the picture of the same
 * figure for use in the UI. AddManager creates one actor under the structure, gives it speech
 * bubbles, looks and a tap area, and links actor and structure to each other. The looks are three
 * models and three bases, one per skill, moved by clips that also switch the badges over the
 * figure's head. ManagerPortrait picks its mesh through the same two helpers as the actor, so both
 * show the same kind of figure. Meshes are built once and shared by all managers.
 */
#include "scenes/world/ManagerFigure.h"

#include "core/Data.h"
#include "core/design/Database.h"
#include "platform/motion/Animator.h"
#include "platform/render/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelPicture.h"
#include "scenes/world/Markers.h"
#include "world/managers/ManagerActor_Bunny.h"
#include "world/managers/ManagerActor_Robot.h"
#include "world/managers/ManagerUI.h"
#include "world/managers/Structure_Manager_Effect.h"
#include "world/structures/Structures.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

using namespace engine;

// By skill: dearer tickets, more speed, cheaper upgrades.
constexpr std::array kSkillColors{Rgb(0xA05AF0), Rgb(0xFF852E), Rgb(0x20BDB4)};
constexpr Color kFur = Rgb(0xFFF8EE), kBlush = Rgb(0xFFA1B8), kSteel = Rgb(0xDCE6F0), kDark = Rgb(0x35304A);
constexpr Color kGold = Rgb(0xFFCE3A), kStone = Rgb(0xA9A6A3);
// The thickness of the base and also the height at which a figure's feet rest. The clips in Moods
// add their lift to it, so the mesh, the models' start position and the poses must all use this
// one value.
constexpr float kBaseHeight = 0.3f;
// High enough to clear a flying figure: the robot's top light sits at 2.5, and flight raises it by
// up to 0.3 + 1.1 + 0.25 = 1.65, to about 4.15.
constexpr Vec3 kBubbleAt{0, 5.6f, 0};

// Only the clothes take the skill's colour; fur and face stay the same. The face points along +z
// and the tail along -z, which AddManager relies on when it turns the actor.
MeshPtr Bunny(Color coat) {
    MeshBuilder m;
    m.Up(0.1f).Taper(0.55f, 0.36f, 0.85f, coat, 8);
    m.At(0, 0.62f, 0.42f).Row(2, {0, 0.24f, -0.05f}, [&] { m.Sphere(0.06f, kGold, 4); });
    m.At(0, 0.35f, -0.55f).Sphere(0.2f, kFur, 6);
    m.Up(1.42f).Scaled(1.1f, 0.92f, 1).Sphere(0.6f, kFur, 10);
    m.At(0, 1.42f, 0.6f).Sphere(0.08f, kBlush, 4);
    m.Up(1.86f).Cylinder(0.34f, 0.06f, coat, 8).Up(1.9f).Cylinder(0.22f, 0.28f, Topped(coat, kGold), 8);
    // Describes one side only, so any change to an eye, ear, hand or foot shows on both.
    m.MirrorX([&] {
        m.At(0.25f, 1.6f, 0.5f).Sphere(0.085f, kDark, 6);
        m.At(0.4f, 1.8f, -0.05f).RotZ(-14).Group([&] {
            m.Up(0.45f).Scaled(0.36f, 1, 0.22f).Sphere(0.55f, kFur, 6);
            m.At(0, 0.45f, 0.08f).Scaled(0.26f, 1, 0.16f).Sphere(0.4f, kBlush, 6);
        });
        m.At(0.55f, 0.68f, 0.12f).Sphere(0.17f, kFur, 6);
        m.At(0.24f, 0.1f, 0.3f).Scaled(1, 0.6f, 1.5f).Sphere(0.2f, kFur, 6);
    });
    return m.Build();
}

// Looks along +z like the bunny, so that the same turn, badges and hitbox suit either figure. The
// coat colour goes to the torso, cap and ears.
MeshPtr Robot(Color coat) {
    MeshBuilder m;
    m.Up(0.25f).BevelBox({0.9f, 0.75f, 0.7f}, 0.12f, coat);
    m.At(0, 0.62f, 0.36f).Sphere(0.13f, Glow(kGold), 6);
    m.Up(1.05f).BevelBox({1.2f, 0.9f, 0.9f}, 0.18f, kSteel);
    m.At(0, 1.28f, 0.44f).Box({0.86f, 0.48f, 0.06f}, kDark);
    m.Up(1.95f).Cylinder(0.48f, 0.16f, coat, 8).Up(2.1f).Cylinder(0.04f, 0.35f, kDark, 4);
    m.Up(2.5f).Sphere(0.14f, Glow(kGold), 6);
    m.MirrorX([&] {
        m.At(0.22f, 1.54f, 0.47f).Sphere(0.11f, Glow(Rgb(0x7DF5FF)), 6);
        m.At(0.6f, 1.5f, 0).RotZ(-90).Cylinder(0.2f, 0.14f, coat, 6);
        m.Rod({0.45f, 0.85f, 0}, {0.7f, 0.5f, 0.15f}, 0.1f, kSteel);
        m.At(0.24f, 0, 0.05f).Box({0.32f, 0.26f, 0.55f}, kDark);
    });
    return m.Build();
}

MeshPtr Base(Color color) {
    return MeshBuilder().Taper(1, 0.88f, kBaseHeight, Topped(color.Darker(0.15f), color.Lighter(0.25f))).Build();
}

// Decides both the actor class and the mesh, for the actor as well as the portrait. Whatever is
// neither a pier nor a monorail gets a bunny.
bool IsRobot(const StructuresData& structure) {
    return structure.isPier || structure.isMonorail;
}

// The first call builds all six meshes; later calls only hand out shared pointers. The skill is an
// index from 0 to 2 into both arrays.
MeshPtr Figure(bool isRobot, size_t skill) {
    static const std::array bunnies{Bunny(kSkillColors[0]), Bunny(kSkillColors[1]), Bunny(kSkillColors[2])};
    static const std::array robots{Robot(kSkillColors[0]), Robot(kSkillColors[1]), Robot(kSkillColors[2])};
    return (isRobot ? robots : bunnies)[skill];
}

// The figure nods off while its skill cools down, bounces when it is ready and flies while it runs.
AnimatorController Moods(Object& readyBadge, Object& sleepBadge) {
    // Lift is height above the base; the angles are in degrees, hence the conversion in the "Fly"
    // clip.
    struct Pose {
        float lift, pitch, yaw;
    };
    // Every pose sets position, rotation and both badges outright, so nothing is left over from
    // the clip before. A null badge matches neither address and turns both off. The clip outlives
    // this call: it copies `badge` and `at` but refers to the two badge objects, which must live
    // as long as the controller.
    const auto mood = [&](std::string name, float seconds, Object* badge, Pose (*at)(float angle)) {
        const auto pose = [&readyBadge, &sleepBadge, badge, at](Object& figure, float t) {
            const Pose now = at(t * kTau);
            figure.SetLocalPosition({0, kBaseHeight + now.lift, 0});
            figure.SetLocalRotation(Euler(now.pitch, now.yaw, 0));
            readyBadge.SetActive(badge == &readyBadge);
            sleepBadge.SetActive(badge == &sleepBadge);
        };
        return AnimationClip{std::move(name), seconds, true, pose};
    };
    // "On" outranks "Ready": with On at 1 the figure flies whatever Ready says, and only with On
    // at 0 does Ready choose between the other two. The absolute sine makes the ready figure hop
    // twice per 1.4 s loop, up to 0.18 each time, while it sways left and right once. In flight
    // the yaw follows the angle itself, one full spin every 1.2 s.
    return {
        .states = {mood("Sleep", 3, &sleepBadge, [](float a) { return Pose{0, 10 + 4 * std::sin(a), 0}; }),
                   mood("Ready", 1.4f, &readyBadge,
                        [](float a) { return Pose{0.18f * std::abs(std::sin(a)), -12, 14 * std::sin(a)}; }),
                   mood("Fly", 1.2f, nullptr,
                        [](float a) { return Pose{1.1f + 0.25f * std::sin(a), -6, glm::degrees(a)}; })},
        .transitions = {{.to = "Fly", .when = {{"On", 1}}},
                        {.to = "Ready", .when = {{"On", 0}, {"Ready", 1}}},
                        {.to = "Sleep", .when = {{"On", 0}, {"Ready", 0}}}},
    };
}

// The parent decides when the badge can be seen, so the ready and hire badges may share this one
// spot while hanging under different objects.
Widget Badge(Object& parent, std::string name, Tone tone, Sprite icon) {
    const Widget marker = AddMarker(parent, std::move(name), {-1.35f, 2.6f, 0});
    marker.Chip("chip", tone).Pad(9).Pulse().Icon(std::move(icon), 40);
    return marker;
}

// Both chips start hidden and share one marker; ManagerUI receives them together with the number
// labels inside them.
ManagerUI& AddBubbles(Object& actor) {
    const Widget marker = AddMarker(actor, "ManagerUI", kBubbleAt);
    const auto bubble = [&](std::string name, Tone tone, Sprite icon) {
        const Widget chip = marker.Chip(std::move(name), tone).PopIn().Hidden();
        chip.Icon(std::move(icon), 48);
        return chip;
    };
    const Widget countdown = bubble("countdownBubble", Tone::Orange, "bolt");
    const Widget cooldown = bubble("cooldownBubble", Tone::Grey, "clock");

    auto& ui = marker.Add<ManagerUI>();
    ui.countdownBubble = countdown;
    ui.cooldownBubble = cooldown;
    ui.countdownText = countdown.Value("countdownText").FontSize(42);
    ui.cooldownText = cooldown.Value("cooldownText").FontSize(42);
    return ui;
}

// Fills `models` and `bases` in skill order, so that one index picks the matching pair in both
// lists.
void AddLooks(ManagerActor& actor, bool isRobot) {
    static const std::array bases{Base(kSkillColors[0]), Base(kSkillColors[1]), Base(kSkillColors[2])};
    static const MeshPtr greyBase = Base(kStone);
    Object& object = actor.GetObject();

    // Two levels of visibility: the actor hides this whole group, while the clips switch the
    // single badges in it. Without the extra object a clip would turn a badge back on for an
    // inactive manager.
    Object& moodBadges = object.AddChild("moodBadges");
    const Widget ready = Badge(moodBadges, "readyBadge", Tone::Blue, "bolt");
    const Widget asleep = AddMarker(moodBadges, "sleepBadge", {-1.1f, 2.8f, 0});
    asleep.Icon("emoji:💤", 48).Bob();
    actor.hiddenWhenInactive = {moodBadges};
    actor.hiddenWhenHired = {Badge(object, "hireBadge", Tone::Green, "plus")};

    // One controller serves all three models, since a clip is handed the figure it moves and keeps
    // references only to the badges they share.
    const auto moods = std::make_shared<const AnimatorController>(Moods(ready.Object(), asleep.Object()));
    for (size_t skill = 0; skill < kSkillColors.size(); ++skill) {
        Object& model = AddPart(object, "model", Figure(isRobot, skill), {0, kBaseHeight, 0});
        model.Add<Animator>(moods);
        actor.models.emplace_back(model);
        actor.bases.emplace_back(AddScenery(object, "base", bases[skill]));
    }
    actor.greyBase = AddScenery(object, "greyBase", greyBase);
}

}  // namespace

// The structure's `structuresData` must be set before this call, as it decides which actor class
// is added.
void AddManager(Structures& structure, Vec3 worldPosition) {
    Object& object = structure.GetObject().AddChild("ManagerActor");
    object.SetPosition(worldPosition);
    // The models look along +z, so half a turn makes them face -z.
    object.SetRotation(AngleAxis(180, kUp));

    const bool isRobot = IsRobot(*structure.structuresData);
    // The cast gives both branches a common type; two sibling classes would not convert to each
    // other.
    ManagerActor& actor =
        isRobot ? static_cast<ManagerActor&>(object.Add<ManagerActor_Robot>()) : object.Add<ManagerActor_Bunny>();
    actor.structure = structure;
    actor.managerUI = AddBubbles(object);
    AddLooks(actor, isRobot);

    // The clips move the models and not the actor, so the tap area stays in place while the figure
    // hops or flies.
    actor.hitbox = object.AddChild("hitbox", {0, 1.5f, 0});
    actor.hitbox->tag = "Manager";
    actor.hitbox->Add<Collider>(1.7f);

    // The actor sits on the child, but the effect is a component of the structure's own object;
    // the structure keeps a reference to each.
    structure.manager = actor;
    structure.manager_effect = structure.GetObject().Add<Structure_Manager_Effect>();
    structure.manager_effect->structures = structure;
}

// Needs a row for this structure in the manager table. Effects count from 1 and skills from 0, so
// effect 2 on a pier gives "manager:robot1"; effect 0 is raised to skill 0.
std::string ManagerPortrait(const StructuresData& structure) {
    const auto effect = Design().data.structureManagerData.GetData(structure.uniqueID)->effect_Type;
    const size_t skill = std::max(static_cast<int>(effect) - 1, 0);
    const bool isRobot = IsRobot(structure);
    const std::string key = fmt::format("manager:{}{}", isRobot ? "robot" : "bunny", skill);
    // The key names only kind and skill, so structures with the same pair share one picture,
    // registered on first request.
    if (!Sprite(key).Exists()) {
        const auto model = [isRobot, skill] {
            ObjectPtr root = Object::Make("manager");
            root->Add<MeshRenderer>(Figure(isRobot, skill));
            return root;
        };
        RegisterModelSprite(key, model, {.yaw = 165, .pitch = 12});
    }
    return key;
}

}  // namespace velmora

/*
 * Builds the loading scene in code: a canvas with sky, sea, an island with a turning wheel, the
 * logo, a progress bar and the version, plus two timekeepers beside it. Small helpers place
 * pictures and lettering around the middle of the screen, and movement comes from looping
 * animators whose poses are functions of the loop's progress. The LoadingController is made before
 * the bar, because building the bar fills in the controller's references. It is then returned so
 * that the scene's initializer can hold it.
 */
#include "scenes/LoadingScene.h"

#include "core/app/GameVersion.h"
#include "core/loading/LoadingController.h"
#include "core/loading/SceneInitializeLoadingScene.h"
#include "core/startup/SceneNameController.h"
#include "core/time/PlayTimeTracker.h"
#include "core/time/TimedEventsManager.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "scenes/theme/Theme.h"

namespace velmora {

using namespace engine;

namespace {

constexpr float kHorizon = -170;  // from the middle of the screen, like every position here
// Far more than half the height of the boxes that use it, the tallest being 112, so their ends are
// fully round.
constexpr float kPill = 1000;

constexpr Color kNavy = Rgb(0x1D3F7A);
constexpr Color kGold = Rgb(0xFFC531);
constexpr Color kPink = Rgb(0xFF8FB3);
// AddLogo takes one colour per letter by index with no bounds check, so there must be at least as
// many colours as letters: seven for seven. AddFerrisWheel picks from the same list by position,
// so reordering it recolours the cabins too.
constexpr std::array kFairColors{Rgb(0xFF6B6B), Rgb(0xFF9F43), kGold, Rgb(0x84D95E), kWhite, Rgb(0xB195FF), kPink};

Object& Place(Object& parent, std::string name, Vec2 position, Vec2 size = {0, 0}) {
    return AddRect(parent, std::move(name), size).Anchor(anchor::kCenter, position).GetObject();
}

Image& Picture(Object& parent, const std::string& name, Vec2 position, Vec2 size) {
    return Place(parent, name, position, size).Add<Image>(Sprite("loading/" + name));
}

// The outline scales with the text: size 50 gets an outline of 5.
Label& Lettering(Object& object, float fontSize) {
    auto& label = object.Add<Label>("", fontSize);
    label.outline = fontSize / 10;
    label.outlineColor = kNavy;
    return label;
}

// The pose receives the loop's progress as a fraction from 0 to 1. A pose has to look the same at
// both ends, or the picture jumps when the loop restarts.
void Loop(Object& object, float seconds, std::function<void(Object&, float)> pose) {
    object.Add<Animator>(AnimationClip{"Loop", seconds, true, std::move(pose)});
}

// The phase is counted in whole cycles, so 0.25 starts at full reach. The sway goes into the
// nudge, which leaves the anchored position as it was set.
void Sway(Object& object, Vec2 reach, float seconds, float phase = 0) {
    Loop(object, seconds,
         [=](Object& self, float t) { UiRect::Of(self)->nudge = reach * std::sin((t + phase) * kTau); });
}

// The angle falls with time. The cabins of the wheel turn the same way, so the two signs must be
// changed together.
void Spin(Object& object, float seconds) {
    Loop(object, seconds, [](Object& self, float t) { self.SetLocalRotation(Euler(0, 0, -360 * t)); });
}

void AddSky(Object& screen) {
    AddRect(screen, "Sky").Fill().GetObject().Add<Image>(BoxStyle{.fill = Rgb(0x3AA5F0), .fillBottom = Rgb(0xFFFFFF)});
    auto& rays = Place(screen, "rays", {0, 10}, {750, 750}).Add<Image>(Sprite("rays"));
    rays.color = kWhite.WithAlpha(0.4f);
    rays.GetObject().SetLocalScale(2);
    Spin(rays.GetObject(), 90);

    // The third number is the cloud's width, from which the rest follows: 260 gives a picture of
    // 260 by 130 and a sway of 10.4 seconds, so bigger clouds drift more slowly.
    for (const Vec3 cloud : {Vec3{-390, 820, 260}, Vec3{400, 760, 190}, Vec3{-430, 190, 230}, Vec3{470, 250, 280}}) {
        Image& puff = Picture(screen, "cloud", cloud, {cloud.z, cloud.z / 2});
        puff.color = kWhite.WithAlpha(0.9f);
        Sway(puff.GetObject(), {30, 0}, cloud.z / 25);
    }
}

void AddSea(Object& screen) {
    // The rectangle first fills the screen. Moving its top anchor to the middle then makes the top
    // inset of 170 count from there, which puts the waterline at kHorizon.
    UiRect& sea = AddRect(screen, "Sea").Fill({0, -kHorizon, 0, 0});
    sea.anchorMax.y = 0.5f;
    sea.GetObject().Add<Image>(BoxStyle{.fill = Rgb(0x4FDAD8), .fillBottom = Rgb(0x1592C9)});

    for (const Vec2 spot : {Vec2{-430, -490}, Vec2{400, -520}, Vec2{170, -575}, Vec2{-330, -880}, Vec2{360, -860}}) {
        Image& wave = Picture(screen, "wave", spot, {130, 24});
        wave.color = kWhite.WithAlpha(0.45f);
        // The phase comes from the wave's place across the screen, so the waves do not move in
        // step: -430 gives -0.86 and 400 gives 0.8.
        Sway(wave.GetObject(), {16, 0}, 3, spot.x / 500);
    }
}

// The cabins are siblings of the wheel, not children, so they stay upright while it turns. They
// keep to the rim because both loops last kTurnSeconds and turn the same way.
void AddFerrisWheel(Object& screen, Vec2 hub) {
    constexpr int kCabins = 8;
    constexpr float kTurnSeconds = 14;
    constexpr float kRim = 207;

    Spin(Picture(screen, "wheel", hub, {450, 450}).GetObject(), kTurnSeconds);
    Picture(screen, "stand", hub + Vec2{0, -135}, {270, 360});
    for (int i = 0; i < kCabins; ++i) {
        // The resting place is 26 below the hub, so a cabin hangs under its point on the rim.
        Image& cabin = Picture(screen, "cabin", hub + Vec2{0, -26}, {70, 74});
        // Four colours repeat over the eight cabins, so opposite cabins match.
        cabin.color = kFairColors[std::array{0, 2, 5, 1}[i % 4]];
        Loop(cabin.GetObject(), kTurnSeconds, [i](Object& self, float t) {
            // Cabins start an eighth of a turn apart. Cabin 2 begins at a quarter turn, nudged by
            // (0, 207) to the top, and a quarter of the loop later its angle is 0 and it is at the
            // right, (207, 0).
            const float angle = (static_cast<float>(i) / kCabins - t) * kTau;
            UiRect::Of(self)->nudge = kRim * Vec2{std::cos(angle), std::sin(angle)};
        });
    }
}

void AddIsland(Object& screen) {
    Picture(screen, "island", {0, -150}, {1000, 680});
    AddFerrisWheel(screen, {-10, 10});
    Sway(Picture(screen, "boat", {-190, -480}, {220, 143}).GetObject(), {0, 7}, 2.2f);
}

void AddLogo(Object& screen) {
    Object& logo = Place(screen, "Logo", {0, 575});
    // The negative gap makes neighbouring letters overlap.
    logo.Add<Stack>(Stack::Direction::Row, -27.0f);
    const std::string_view name = "VELMORA";
    for (size_t i = 0; i < name.size(); ++i) {
        Object& letter = AddRect(logo, "Letter").GetObject();
        Label& label = Lettering(letter, i == 0 ? 232 : 184);
        label.SetText(name.substr(i, 1));
        label.color = kFairColors[i];
        label.shadowColor = kNavy;
        label.shadowOffset = {0, -16};
        // Each letter runs a seventh of a cycle behind the one before, about 0.26 seconds, so one
        // wave spans the whole word.
        Sway(letter, {0, 12}, 1.8f, static_cast<float>(i) / -7);
    }

    Object& ribbon = Place(screen, "Ribbon", {0, 395}, {640, 112});
    ribbon.Add<Image>(BoxStyle{.radius = kPill, .fill = Rgb(0xF2545B), .border = 9, .borderColor = kNavy, .lip = 12});
    Lettering(Place(ribbon, "Tagline", {0, 6}, {570, 80}), 58).SetTerm("txt_loading_tagline");
}

void AddProgressBar(Object& screen, LoadingController& loader) {
    Object& track = Place(screen, "Bar", {0, -690}, {820, 84});
    track.Add<Image>(BoxStyle{.radius = kPill, .fill = kNavy, .border = 8, .borderColor = kWhite});
    loader.loadingProgressFill =
        AddRect(track, "loadingProgressFill")
            .Fill(15)
            .GetObject()
            .Add<Image>(BoxStyle{.radius = kPill, .fill = kGold.Lighter(0.35f), .fillBottom = kGold, .lip = 9});
    // Bar and text both start at zero, so they agree before the first progress is reported.
    loader.loadingProgressFill->fillAmount = 0;

    loader.loadingProgressText = Lettering(Place(screen, "loadingProgressText", {0, -785}, {900, 70}), 50);
    loader.loadingProgressText->SetTerm("txt_loading_progress");
    loader.loadingProgressText->SetParam("LOADING_PROGRESS", 0);
}

void AddVersion(Object& screen) {
    // Measured from the bottom right corner, unlike the positions given to Place, so it stays in
    // the corner on any screen shape.
    Object& caption = AddRect(screen, "GameVersion").Anchor(anchor::kBottomRight, {-30, 20}).GetObject();
    auto& label = caption.Add<Label>("", 32.0f);
    label.color = kWhite.WithAlpha(0.75f);
    caption.Add<GameVersion>().gameVersionText = label;
}

LoadingController& AddLoadingScreen(Object& scene) {
    Object& screen = AddRect(scene, "LoadingController").GetObject();
    screen.Add<Canvas>(order::kLoading).hidesWorld = true;  // its sky and sea cover the park as it is built
    auto& loader = screen.Add<LoadingController>();
    AddSky(screen);
    AddSea(screen);
    AddIsland(screen);
    AddLogo(screen);
    AddProgressBar(screen, loader);
    AddVersion(screen);
    return loader;
}

}  // namespace

ObjectPtr BuildLoadingScene() {
    ObjectPtr scene = Object::Make(SceneNameController::LoadingScene);
    // The right side of an assignment is evaluated first, so the whole screen exists before the
    // initializer is added.
    scene->Add<SceneInitializeLoadingScene>().loadingController = AddLoadingScreen(*scene);
    scene->AddChild("PlayTimeTracker").Add<PlayTimeTracker>();
    scene->AddChild("TimedEventsManager").Add<TimedEventsManager>();
    return scene;
}

}  // namespace velmora

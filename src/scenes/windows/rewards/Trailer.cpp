// The game's own advert: a trailer for the park, one ride after another on an island in a rolling sea.

#include "platform/host/Device.h"
#include "platform/host/Screen.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Easing.h"
#include "platform/ui/Canvas.h"
#include "rewards/ads/AdManager.h"
#include "rewards/ads/AppLovinController.h"
#include "rewards/ads/Fake_Ad_Panel.h"
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;
namespace ease = engine::ease;
using engine::AnimationClip;
using engine::Animator;
using engine::Rgb;

// The ride's id is also the stem of other names: "ST00" leads to the model "model:ST00", the name
// "ST00_NAME" and the tagline "txt_trailer_ST00". A new slide needs all of these.
struct Slide {
    std::string_view ride;
    Tone tone;
    engine::Color skyTop, skyBottom, ground;
};

// Shown in this order, each for an equal share of Fake_Ad_Panel::kSeconds: with six slides, a
// sixth. Adding one shortens the others.
constexpr std::array kSlides{
    Slide{"ST00", Tone::Red, Rgb(0x2FA4F0), Rgb(0xC9F1FF), Rgb(0x86D24F)},
    Slide{"ST02", Tone::Pink, Rgb(0xF2708F), Rgb(0xFFE2A8), Rgb(0x86D24F)},
    Slide{"ST03", Tone::Green, Rgb(0x1FB5B0), Rgb(0xE2FFD0), Rgb(0x4FAE5A)},
    Slide{"ST07", Tone::Orange, Rgb(0xFF9A3C), Rgb(0xFFF1B8), Rgb(0xF4CB78)},
    Slide{"ST11", Tone::Violet, Rgb(0x2A2270), Rgb(0xB58AE8), Rgb(0xE6F3FC)},
    Slide{"ST14", Tone::Teal, Rgb(0x4F7DF2), Rgb(0xFFD9F0), Rgb(0xE6F3FC)},
};

// How far an island sails in from and off to, unless the screen is wider than that.
constexpr float kOffStage = 1900;
constexpr float kIslandWidth = 1000;
// Heights are measured upwards from the middle of the stage, so the shore lies 330 below it. The
// seas are placed relative to this too.
constexpr float kShoreY = -330;

// Where each part of the show stands: one above the other on a tall screen, and on a wide one the ride on the left with
// its words, the logo and the timer in a column on the right, as the height is too short for them all.
struct Placing {
    engine::Vec2 anchor;
    // Both are offsets from the one anchor above, so a part stays tied to the same edge in either
    // layout.
    engine::Vec2 tall, wide;
};
constexpr Placing kIslandPlace{anchor::kCenter, {0, 0}, {-520, 0}};
constexpr Placing kCaptionsPlace{anchor::kCenter, {0, 545}, {560, 300}};
constexpr Placing kLogoPlace{anchor::kTop, {0, -70}, {560, -80}};
constexpr Placing kTimerPlace{anchor::kBottom, {0, 110}, {560, 470}};
constexpr Placing kClaimPlace{anchor::kBottom, {0, 130}, {560, 500}};
// Room for the ride and the column beside it.
constexpr float kWideStage = 2200;

// The width in canvas units, not pixels: 1080 pixels at a scale of 0.5 are 2160 units, just short
// of kWideStage.
float CanvasWidth() {
    return static_cast<float>(engine::Screen::Width()) / engine::Canvas::ScreenScale();
}

// Moves its parts between the tall and the wide layout. It checks on every frame, so turning the
// device or resizing the window is followed while the trailer runs. The animations write a part's
// nudge and scale and leave its anchor and offset to this class.
class FitToScreen : public engine::Component {
public:
    // Keeps the address of each Placing, so these must outlive the component, as the constants
    // above do; a temporary would not.
    std::vector<std::pair<engine::Ref<engine::UiRect>, const Placing*>> parts;

    void Place(const Widget& widget, const Placing& placing) {
        parts.emplace_back(widget.Rect(), &placing);
        widget.Anchor(placing.anchor, placing.tall);
    }

private:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit() {
        const bool isWide = CanvasWidth() >= kWideStage;
        for (const auto& [rect, placing] : parts) {
            if (rect) rect->Anchor(placing->anchor, isWide ? placing->wide : placing->tall);
        }
    }
};

// Loops `pose` over the given seconds, with t running from 0 to 1. The clip holds a reference to
// the rect, which works because the Animator sits on the same widget.
void Animate(const Widget& widget, float seconds, std::function<void(engine::UiRect&, float t)> pose) {
    widget.Add<Animator>(AnimationClip{"Loop", seconds, true,
                                       [&rect = widget.Rect(), pose](engine::Object&, float t) { pose(rect, t); }});
}

// Calls `pose` with the time through the slide at `index`: from 0 to 1 while it is on, and outside that otherwise.
void AnimateSlide(const Widget& widget, size_t index, std::function<void(engine::UiRect&, float t)> pose) {
    Animate(widget, Fake_Ad_Panel::kSeconds, [index, pose](engine::UiRect& rect, float t) {
        // With six slides, half-way through the loop t * 6 is 3: the slide at index 3 gets 0 and
        // is just starting, index 2 gets 1 and is ending, and index 0 gets 3 and is long over.
        pose(rect, t * kSlides.size() - static_cast<float>(index));
    });
}

void AddSky(const Widget& stage) {
    for (size_t index = 0; const Slide& slide : kSlides) {
        const Widget sky = stage.Child("sky").Fill().Ground({.fill = slide.skyTop, .fillBottom = slide.skyBottom});
        // The skies lie on top of each other. Each fades in over the last tenth of the slide
        // before and is opaque from its own 0. That is the moment when the one before reaches 1,
        // so dropping that one to 0 past its end isn't seen. The first sky is opaque as soon as
        // the loop begins.
        AnimateSlide(sky, index++, [&image = sky.Get<engine::Image>()](engine::UiRect&, float t) {
            image.color.a = t > 1 ? 0 : ease::Phase(t, -0.1f, 0);
        });
    }
    stage.Icon("rays", 1700).Anchor(anchor::kCenter, {0, 40}).Tint(engine::kWhite.WithAlpha(0.55f)).Spin();
}

// Each crosses the screen over and over; a negative speed goes left.
void AddDrifter(const Widget& widget, engine::Vec2 speed, float phase) {
    constexpr float kJourney = 2400;
    // The time follows from the speed: a balloon at {12, 170} covers about 170 units a second, so
    // 2400 take some 14 seconds. The nudge runs from 1200 behind the widget's place to 1200 ahead
    // of it, and `phase` sets where on that way it starts.
    Animate(widget, kJourney / glm::length(speed), [speed, phase](engine::UiRect& rect, float t) {
        rect.nudge = glm::normalize(speed) * (glm::fract(t + phase) - 0.5f) * kJourney;
    });
}

void AddCloudsAndBalloons(const Widget& stage) {
    // Smaller clouds are also slower, which makes them look farther away: at size 0.7 a cloud
    // drifts 49 units a second instead of 70.
    for (const auto& [height, size, phase] :
         {std::tuple{430.f, 1.f, 0.32f}, {230.f, 0.7f, 0.62f}, {560.f, 0.6f, 0.9f}}) {
        const Widget cloud = stage.Child("cloud").Anchor(anchor::kCenter, {0, height}).Size(330 * size, 100 * size);
        cloud.Ground({.radius = 100});
        cloud.Child("puff")
            .Anchor(anchor::kBottom, {-20 * size, 10})
            .Size(170 * size, 160 * size)
            .Ground({.radius = 100});
        AddDrifter(cloud, {70 * size, 0}, phase);
    }
    for (const auto& [x, phase] : {std::pair{-440.f, 0.4f}, {450.f, 0.6f}, {-330.f, 0.05f}, {360.f, 0.2f}}) {
        AddDrifter(stage.Icon("emoji:🎈", 130).Anchor(anchor::kCenter, {x, 0}), {12, 170}, phase);
    }
}

// A band of round waves from that height down to the foot of the screen.
void AddSea(const Widget& stage, float top, engine::Color color, float secondsPerWave) {
    constexpr float kWave = 180;
    constexpr int kWavesEachSide = 12;
    // One wave wider than the stage on either side, so that the sideways shift below never bares
    // an edge.
    const Widget sea = stage.Child("sea").Fill({-kWave, 0}).Ground({.fill = color});
    // The rect spans from the foot to the middle of the stage, and `top` then moves its upper
    // edge. Adding `top` to the height and half of it to the offset keeps the foot in place: with
    // -290 the sea ends 290 below the middle.
    sea.Rect().anchorMax.y = 0.5f;
    sea.Rect().size.y = top;
    sea.Rect().offset.y = top / 2;
    // These are 25 circles, with centres from -2160 to 2160. Each is 240 wide and they stand 180
    // apart, so neighbours overlap and leave rounded crests.
    for (int wave = -kWavesEachSide; wave <= kWavesEachSide; ++wave) {
        sea.Child("wave")
            .Anchor(anchor::kTop, {wave * kWave, 44})
            .Size(240, 240)
            .Ground({.radius = 120, .fill = color});
    }
    // One loop shifts the sea by exactly one wave, so the jump back to the start can't be seen.
    // The sign gives the direction: -4 means four seconds per wave, to the left.
    Animate(sea, std::abs(secondsPerWave), [secondsPerWave](engine::UiRect& rect, float t) {
        rect.nudge.x = std::copysign(t * kWave, secondsPerWave);
    });
}

// An island sails in with its ride, the name pops up over it, and both sail off.
void AddSlide(const Widget& stage, size_t index, FitToScreen& fit) {
    const Slide& slide = kSlides[index];
    const std::string ride(slide.ride);

    const Widget island = stage.Child(ride + "Slide").Size(kIslandWidth, kIslandWidth);
    // Placed through `fit`, so the island's offset changes with the layout; the animation below
    // reads that offset.
    fit.Place(island, kIslandPlace);
    island.Child("beach")
        .Anchor(anchor::kCenter, {0, kShoreY})
        .Size(kIslandWidth, 330)
        .Ground({.radius = 165, .fill = Rgb(0xFBE3A2)});
    island.Child("ground")
        .Anchor(anchor::kCenter, {0, kShoreY + 70})
        .Size(900, 290)
        .Ground({.radius = 145, .fill = slide.ground, .lip = 22});
    island.Icon("model:" + ride, 820).Anchor(anchor::kCenter, {0, 20});
    AnimateSlide(island, index, [](engine::UiRect& rect, float t) {
        const float arrival = ease::OutCubic(ease::Phase(t, 0, 0.12f));
        // Far enough to clear the right edge, counting half the island and its own offset. A
        // canvas 4000 wide with the island at -520 needs 2000 + 500 + 520 = 3020; a narrow one
        // uses kOffStage.
        const float offStage = std::max(kOffStage, CanvasWidth() / 2 + kIslandWidth / 2 - rect.offset.x);
        // The factor goes from 1, off to the right, to 0 in the first 12% of the slide, stays
        // there, and falls to -1, off to the left, in the last 10%.
        rect.nudge = {(1 - arrival - ease::InCubic(ease::Phase(t, 0.9f, 1))) * offStage, ease::Wave(t * 2) * 8};
        // The islands all exist at once, so one whose slide isn't on is shrunk to nothing. The one
        // on show grows slowly from 0.94 to 1.02.
        rect.GetObject().SetLocalScale(t < 0 || t > 1 ? 0 : 0.94f + 0.08f * t);
    });

    const Widget captions = stage.Column("captions").Width(1000).Gap(10);
    fit.Place(captions, kCaptionsPlace);
    captions.Row()
        .Row("name")
        .Ground(theme::ButtonBox(slide.tone))
        .Pad({48, 10, 48, 24})
        .Tilt(-2)
        .Caption("caption", ride + "_NAME", TextStyle::Title);
    captions.Text("tagline", "txt_trailer_" + ride, TextStyle::Amount);
    AnimateSlide(captions, index, [](engine::UiRect& rect, float t) {
        // The words pop up from 8% to 16%, as the island settles, and are gone by 95%, before it
        // has left. One of the two factors is 0 outside the slide, so no separate check hides
        // them.
        rect.GetObject().SetLocalScale(ease::OutBack(ease::Phase(t, 0.08f, 0.16f)) * (1 - ease::Phase(t, 0.9f, 0.95f)));
    });
}

// The timer and the claim button take nearly the same place and are meant to follow one another:
// the button starts hidden, and the panel holds both to swap them.
void AddControls(const Widget& stage, Fake_Ad_Panel& ad, FitToScreen& fit) {
    const Widget timer = stage.Column("objTimer").Width(880).Gap(14);
    fit.Place(timer, kTimerPlace);
    ad.objTimer = timer;
    timer.Text("wait", "txt_trailer_wait", TextStyle::Amount);
    const Widget row = timer.Row();
    const Widget bar = row.Bar("timeLeft", Tone::Gold, 56);
    bar.Parent().Flex();

    // Three discs make the dial. In the 140 wide base, the ring is inset by 6 and so has a radius
    // of 64, and the face by 20, with a radius of 50. A band 14 wide is left to show the time.
    // Change an inset and its radius together.
    const Widget dial = row.Overlay("dial").Size(140, 140).Ground({.radius = 70, .fill = theme::kOutline});
    const Widget ring = dial.Child("ring").Fill(6).Ground({.radius = 64, .fill = theme::ShadesOf(Tone::Gold).base});
    // The bar and the ring are both in imgsFill. The radial method makes this one empty round the
    // dial where the bar does so along its length.
    ring.Get<engine::Image>().fillMethod = engine::Image::Fill::Radial;
    dial.Child("face").Fill(20).Ground({.radius = 50, .fill = theme::kOutline});
    ad.txtTimer = dial.Value("txtTimer");
    ad.imgsFill = {bar, ring};

    const Widget claim = stage.Column("objCloseButton").Width(720).Pulse().Hidden();
    fit.Place(claim, kClaimPlace);
    ad.objCloseButton = claim;
    ad.btnClose = claim.Button("btnClose", Tone::Green, "txt_trailer_claim", "star").Height(156);
}

void BuildTrailer(Screen& screen) {
    const Window window = screen.Window(
        "Fake_Ad_Panel",
        {.layer = Layer::Free, .shape = Shape::Bare, .forceToTap = true, .prewarm = false, .sortingOrder = order::kAd});
    auto& ad = window.Add<Fake_Ad_Panel>();
    ad.uiPanel = window.Panel();

    // The first slide's colours also lie behind the skies, as a ground for whatever they leave
    // transparent.
    const Widget stage =
        window.Body().Ground({.fill = kSlides.front().skyTop, .fillBottom = kSlides.front().skyBottom});
    auto& fit = stage.Add<FitToScreen>();
    // What is added later is drawn in front, so this order sets the depth: sky, clouds, the far
    // sea, the islands, then two nearer seas. A beach reaches down to -330 - 165 = -495, and the
    // next sea begins at -500 with its crests above that, so the island seems to stand in the
    // water. The logo and the controls come last, over everything.
    AddSky(stage);
    AddCloudsAndBalloons(stage);
    AddSea(stage, kShoreY + 40, Rgb(0x55D3E0), 5);
    for (size_t index = 0; index < kSlides.size(); ++index) AddSlide(stage, index, fit);
    AddSea(stage, kShoreY - 170, Rgb(0x2DB8D6), -4);
    AddSea(stage, kShoreY - 290, Rgb(0x1C96C4), 3);

    fit.Place(stage.Value("logo", TextStyle::Title, engine::Device::productName).FontSize(170).Bob(), kLogoPlace);
    stage.Pill("label").Anchor(anchor::kTopLeft, {24, -24}).Text("text", "txt_trailer_label", TextStyle::Tag);
    AddControls(stage, ad, fit);
}

}  // namespace

void AddVideos(Screen& screen) {
    // The right side of an assignment is evaluated first, so the controller exists before the
    // manager that refers to it.
    screen.Add<AdManager>("AdManager").appLovinController = screen.Add<AppLovinController>("AppLovinController");
    BuildTrailer(screen);
}

}  // namespace velmora

#pragma once

// The look of every window, said once: cream cards, thick outlined lettering, buttons with a lip.
// Sizes are canvas units; the canvas is 1080 wide.

#include "platform/ui/Image.h"

namespace engine {
class Label;
}

namespace velmora {

// Green confirms, gold costs coins, violet costs gems, blue plays a video, cream declines, grey cannot. The rest are
// for variety.
enum class Tone { Green, Gold, Violet, Blue, Grey, Red, Orange, Pink, Teal, Cream };

enum class TextStyle {
    Title,    // white, outlined: a ribbon
    Big,      // white, outlined: the figure that a window is about
    Amount,   // white, outlined: prices, counters, anything over the park or on a coloured ground
    Tag,      // the same, small
    Heading,  // ink: the name on a card
    Body,     // ink, wraps
    Small,    // soft ink, wraps
};

namespace theme {

inline constexpr engine::Color kInk = engine::Rgb(0x5A3A26);
inline constexpr engine::Color kSoftInk = engine::Rgb(0x94704F);
inline constexpr engine::Color kOutline = engine::Rgb(0x47291B);
inline constexpr engine::Color kCream = engine::Rgb(0xFFF7E2);
inline constexpr engine::Color kSand = engine::Rgb(0xF1DDB4);
inline constexpr engine::Color kGood = engine::Rgb(0x3A9E1E);
inline constexpr engine::Color kBad = engine::Rgb(0xE0443A);
inline constexpr engine::Color kDim = engine::Rgb(0x10243C, 0.6f);

inline constexpr float kGap = 24;
inline constexpr float kSmallGap = 12;
inline constexpr float kTapSize = 112;
inline constexpr float kButtonHeight = 128;
// The wallets and the income figure are drawn over the windows: whatever stands highest in one, its ribbon or a
// figure on its card, stays this far below the top of the screen.
inline constexpr float kClearOfWallets = 208;

// A tone from its highlight down to the line around it.
struct Shades {
    engine::Color light, base, lip, line;
};
const Shades& ShadesOf(Tone tone);

engine::BoxStyle WindowBox();
engine::BoxStyle ButtonBox(Tone tone);
// A raised tile on a window; Cream is the plain one.
engine::BoxStyle CardBox(Tone tone);
// A sunken ground for a list or a picture.
engine::BoxStyle WellBox();
// The patch of sky behind a structure's picture.
engine::BoxStyle SkyBox();
// A dark see-through capsule behind light text.
engine::BoxStyle PillBox();
// A flat capsule or disc in a tone.
engine::BoxStyle ChipBox(Tone tone);

void Apply(TextStyle style, engine::Label& label);

}  // namespace theme

// Sorting orders of the screen canvases, back to front.
namespace order {

inline constexpr int kHud = 10;
inline constexpr int kBaseWindows = 100;
inline constexpr int kWallets = 150;
inline constexpr int kPopups = 200;
inline constexpr int kTopWindows = 300;
inline constexpr int kFreeWindows = 400;
inline constexpr int kTutorial = 500;
inline constexpr int kToasts = 600;
inline constexpr int kEffects = 700;
inline constexpr int kAd = 800;
inline constexpr int kServices = 900;
inline constexpr int kLoading = 1000;

}  // namespace order
}  // namespace velmora

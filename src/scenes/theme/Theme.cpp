/*
 * Keeps the look in two constant tables, shades by tone and lettering by text style, and derives
 * the rest from them. The box functions return a new BoxStyle by value, so a caller can alter its
 * own without touching the theme, while Apply writes straight into a label.
 */
#include "scenes/theme/Theme.h"

#include "platform/ui/Label.h"

namespace velmora::theme {
namespace {

using engine::Rgb;

// Far more than half of a control 112 or 128 units high, so the ends come out fully round.
constexpr float kRound = 1000;

// Rows follow the order of Tone, whose number is the index: Gold is 1 and takes the second row. A
// tone inserted in the enum needs its row at the same place, or the later tones take their
// neighbours' colours.
constexpr std::array kShades{
    Shades{Rgb(0x9BE33F), Rgb(0x5DC22A), Rgb(0x3C961C), Rgb(0x245F14)},  // green
    Shades{Rgb(0xFFDE55), Rgb(0xFFB422), Rgb(0xDB8410), Rgb(0x86490A)},  // gold
    Shades{Rgb(0xCB8CFF), Rgb(0xA05AF0), Rgb(0x7839C4), Rgb(0x47207E)},  // violet
    Shades{Rgb(0x66D2FF), Rgb(0x2CA2F2), Rgb(0x1A78C8), Rgb(0x124A82)},  // blue
    Shades{Rgb(0xCDC8C2), Rgb(0xABA59F), Rgb(0x87817C), Rgb(0x57524F)},  // grey
    Shades{Rgb(0xFF8472), Rgb(0xF04C42), Rgb(0xC22F2E), Rgb(0x781A1E)},  // red
    Shades{Rgb(0xFFB25A), Rgb(0xFF852E), Rgb(0xD65F18), Rgb(0x83360E)},  // orange
    Shades{Rgb(0xFFA1C6), Rgb(0xFA66A0), Rgb(0xD04280), Rgb(0x82234F)},  // pink
    Shades{Rgb(0x5EE3D2), Rgb(0x20BDB4), Rgb(0x149293), Rgb(0x0C5860)},  // teal
    Shades{Rgb(0xFFFFFF), Rgb(0xFFF3D6), Rgb(0xE3C795), Rgb(0x7C5434)},  // cream
};

struct Lettering {
    float size;
    engine::Color color;
    float outline;
    bool wraps;
};

// Rows follow the order of TextStyle in the same way. An outline of 0 also means no shadow, as
// Apply reads it.
constexpr std::array kLetterings{
    Lettering{68, engine::kWhite, 8, false},    // title
    Lettering{100, engine::kWhite, 11, false},  // big
    Lettering{50, engine::kWhite, 6, false},    // amount
    Lettering{34, engine::kWhite, 5, false},    // tag
    Lettering{50, kInk, 0, false},              // heading
    Lettering{42, kInk, 0, true},               // body
    Lettering{34, kSoftInk, 0, true},           // small
};

}  // namespace

// The reference points into a constant table, so it stays valid for the whole run.
const Shades& ShadesOf(Tone tone) {
    return kShades[static_cast<size_t>(tone)];
}

// ClearOfWallets reads the border and lip from here to inset a scrolling body: 7 above and 7 + 18
// = 25 below.
engine::BoxStyle WindowBox() {
    return {.radius = 60,
            .fill = kCream,
            .fillBottom = Rgb(0xFFEDC8),
            .border = 7,
            .borderColor = ShadesOf(Tone::Cream).line,
            .lip = 18,
            .lipColor = ShadesOf(Tone::Cream).lip,
            .shadowColor = engine::kBlack.WithAlpha(0.3f),
            .shadowOffset = {0, -14},
            .shadowBlur = 24};
}

engine::BoxStyle ButtonBox(Tone tone) {
    const Shades& shades = ShadesOf(tone);
    return {.radius = 36,
            .fill = shades.light,
            .fillBottom = shades.base,
            .border = 5,
            .borderColor = shades.line,
            .lip = 14,
            .lipColor = shades.lip};
}

engine::BoxStyle CardBox(Tone tone) {
    const Shades& shades = ShadesOf(tone);
    // Cream swaps three of its four shades for paler ones, so that a plain tile is outlined more
    // softly than a cream button; its white top still comes from the table.
    const bool isPlain = tone == Tone::Cream;
    return {.radius = 34,
            .fill = shades.light,
            .fillBottom = isPlain ? Rgb(0xFFFAEE) : shades.base,
            .border = 4,
            .borderColor = isPlain ? Rgb(0xD5B482) : shades.line,
            .lip = 8,
            .lipColor = isPlain ? Rgb(0xEBD5AA) : shades.lip};
}

engine::BoxStyle WellBox() {
    return {.radius = 36, .fill = kSand, .border = 3, .borderColor = Rgb(0xE2C795)};
}

engine::BoxStyle SkyBox() {
    return {
        .radius = 28, .fill = Rgb(0x8FDCFF), .fillBottom = Rgb(0xDDF7FF), .border = 4, .borderColor = Rgb(0x5FB4DD)};
}

engine::BoxStyle PillBox() {
    return {.radius = kRound, .fill = Rgb(0x1D2B44, 0.8f)};
}

engine::BoxStyle ChipBox(Tone tone) {
    const Shades& shades = ShadesOf(tone);
    return {.radius = kRound, .fill = shades.light, .fillBottom = shades.base, .border = 4, .borderColor = shades.line};
}

// Overwrites size, colour, wrapping, outline and shadow together, so a caller's own size or tint
// must be set afterwards.
void Apply(TextStyle style, engine::Label& label) {
    const Lettering& lettering = kLetterings[static_cast<size_t>(style)];
    label.fontSize = lettering.size;
    label.color = lettering.color;
    label.wrap = lettering.wraps;
    label.outline = lettering.outline;
    label.outlineColor = kOutline;
    label.shadowColor = lettering.outline > 0 ? kOutline : engine::kClear;
    // The shadow drops by half the outline: 4 units for a title with an outline of 8.
    label.shadowOffset = {0, -lettering.outline / 2};
}

}  // namespace velmora::theme

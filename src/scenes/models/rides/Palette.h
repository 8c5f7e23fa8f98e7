/*
 * Defines the named colours that the ride models paint with, two sets of six for things that
 * repeat, and the lookup that deals a set out by number. Everything is constexpr and inline, so
 * the models can build further constants from it and share one definition.
 */
#pragma once

#include <array>

#include "platform/scene/Math.h"

// The paints of the fairground.
namespace velmora::rides {

inline constexpr engine::Color kRed = engine::Rgb(0xF0483E);
inline constexpr engine::Color kOrange = engine::Rgb(0xFF8F2E);
inline constexpr engine::Color kGold = engine::Rgb(0xFFC83D);
inline constexpr engine::Color kLemon = engine::Rgb(0xFFEE8C);
inline constexpr engine::Color kLime = engine::Rgb(0x8AD648);
inline constexpr engine::Color kLeaf = engine::Rgb(0x3DAA55);
inline constexpr engine::Color kMint = engine::Rgb(0x9BEBCF);
inline constexpr engine::Color kTeal = engine::Rgb(0x1FBDB4);
inline constexpr engine::Color kWater = engine::Rgb(0x4FD0F2);
inline constexpr engine::Color kSky = engine::Rgb(0xB5E4FF);
inline constexpr engine::Color kBlue = engine::Rgb(0x3690F0);
inline constexpr engine::Color kNavy = engine::Rgb(0x35468F);
inline constexpr engine::Color kViolet = engine::Rgb(0x9259DE);
inline constexpr engine::Color kLilac = engine::Rgb(0xD2B8F7);
inline constexpr engine::Color kPink = engine::Rgb(0xFF73AE);
inline constexpr engine::Color kRose = engine::Rgb(0xFFC6DA);
inline constexpr engine::Color kCream = engine::Rgb(0xFFF6E0);
inline constexpr engine::Color kSand = engine::Rgb(0xF5D896);
inline constexpr engine::Color kBiscuit = engine::Rgb(0xDE9F58);
inline constexpr engine::Color kWood = engine::Rgb(0xB06F3A);
inline constexpr engine::Color kCocoa = engine::Rgb(0x70432A);
inline constexpr engine::Color kStone = engine::Rgb(0xBFC3D1);
inline constexpr engine::Color kSlate = engine::Rgb(0x69728F);
inline constexpr engine::Color kInk = engine::Rgb(0x2F2C45);

// Colours that things in a row take in turn.
using Livery = std::array<engine::Color, 6>;
// The order matters, since models pick from it by number: 0 is red, 4 is pink, and neighbours in a
// row get neighbouring entries.
inline constexpr Livery kBrights{kRed, kGold, kBlue, kLime, kPink, kOrange};
inline constexpr Livery kPastels{kPink.Lighter(0.25f), kMint, kLemon, kLilac, kWater.Lighter(0.3f),
                                 kOrange.Lighter(0.4f)};

// Wraps round, so a row may be longer than the set: index 8 gives entry 2, blue in kBrights. A
// negative index turns into a large unsigned number first; it stays in range but does not count
// back from the end.
constexpr engine::Color Nth(const Livery& livery, int index) {
    return livery[index % livery.size()];
}

}  // namespace velmora::rides

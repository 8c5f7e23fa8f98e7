/*
 * Names the skin and hair colours that the guest and staff models share, as compile-time
 * constants. Being inline, they can be included from several sources without clashing, and a
 * changed value recolours both groups.
 */
#pragma once

#include "platform/scene/Math.h"

// The skin and hair of guests and staff.
namespace velmora::models {

inline constexpr engine::Color kFair = engine::Rgb(0xFFDDC0);
inline constexpr engine::Color kTanned = engine::Rgb(0xF0BA8A);
inline constexpr engine::Color kBrown = engine::Rgb(0xBC8055);

inline constexpr engine::Color kBlond = engine::Rgb(0xFFD35C);
inline constexpr engine::Color kGinger = engine::Rgb(0xE8702A);
inline constexpr engine::Color kChestnut = engine::Rgb(0x84492A);
inline constexpr engine::Color kRaven = engine::Rgb(0x3B3148);
inline constexpr engine::Color kSilver = engine::Rgb(0xE4E6EE);

}  // namespace velmora::models

#pragma once
// The palette's ten fixed paints. Each channel is the 32-bit float nearest to the fraction, so
// yellow's green is 235/255 and orange's green 106/255 rounded once, as a float literal is.
#include "engine/core/Math.h"

namespace game::palette {

inline constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr engine::Color kOrange{1.0f, 0.41568628f, 0.0f, 1.0f};

}  // namespace game::palette

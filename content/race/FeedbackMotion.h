#pragma once
// How the race's messages move: a drift's points counting up in its pop-up, the pop-up growing
// with the tier, the zone banner sliding in and out, the finish figures counting up and NEW BEST's
// beat. Pure functions of the time since a message appeared (wall seconds: the finish stops game
// time), so every frame's look can be checked and replays look the same at any speed.
#include <string>

#include "engine/core/Math.h"

namespace content::motion {

inline constexpr float kCountUpSeconds = 0.45f;     // a pop-up's points reach their figure
inline constexpr float kPopSeconds = 0.18f;         // a message's overshoot as it appears
inline constexpr float kSlideSeconds = 0.25f;       // the zone banner in or out
inline constexpr float kBannerHoldSeconds = 1.4f;   // the banner stays with the zone's total
inline constexpr float kFinishCountSeconds = 1.1f;  // the finish figures count up
inline constexpr float kChainGapSeconds = 2.5f;     // drifts this close in one zone make a chain

// The share of a figure shown `age` seconds into counting it up over `seconds`: eases out, 1 at
// the end and after.
float countShare(float age, float seconds);
// `text` with its first whole number scaled by `share` (rounded down, so it never shows more
// than the figure): "$1234" at 0.5 reads "$617". Text without a number comes back unchanged.
std::string countedText(const std::string& text, float share);

// The drift pop-up's font size for a tier 1..4, with the overshoot as it appears.
float popupFontSize(int tier, float age);
// A tier's colour, mild (1, blue) to wild (4, red); the finish breakdown's bars use the same.
engine::Color tierColour(int tier);

// How far in the banner is (0 hidden below its place, 1 in place) `age` seconds after it came
// in, or `sinceLeft` seconds after its zone ended (negative: the zone still scores).
float bannerIn(float age, float sinceLeft);

// NEW BEST's size and colour `age` seconds after the finish showed it: a burst, then a slow beat.
float newBestFontSize(float age);
engine::Color newBestColour(float age);

}  // namespace content::motion

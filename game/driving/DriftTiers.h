#pragma once
// The one rule of what sliding pays, used by the driving display's counter, the run's drift log and
// the race's feedback: four angle tiers that add up, so a frame in tier 1, 2, 3 or 4 earns 1, 3, 6
// or 10 points, and only at 11 km/h or more and never travelling backwards (more than 90 degrees
// from the nose). Tier 1 starts at 4 degrees to the right but only at
// -16 to the left: the track layouts and the points they pay were tuned with it that way.
#include <array>
#include <cstdint>

namespace game {

struct DriftTier {
    int32_t points;        // what this tier adds on top of the ones below it
    int32_t positiveFrom;  // angle >= this pays
    int32_t negativeFrom;  // angle <= this pays
};

inline constexpr int kDriftTierCount = 4;
inline constexpr std::array<DriftTier, kDriftTierCount> kDriftTiers = {{
    {1, 4, -16},
    {2, 26, -26},
    {3, 36, -36},
    {4, 46, -46},
}};
inline constexpr int32_t kMinScoringKmh = 11;
// Past this many degrees between the velocity and the nose the car travels backwards: nothing.
inline constexpr int32_t kMaxScoringAngle = 90;

// The highest tier a frame reaches at this speed and drift angle (both as the display rounds them:
// whole km/h, whole degrees); 0 when it pays nothing.
int driftTierFor(int32_t kmh, int32_t angle);

// What one frame in `tier` pays (0 for tier 0).
int32_t driftPointsFor(int tier);

}  // namespace game

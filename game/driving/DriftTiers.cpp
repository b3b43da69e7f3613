/*
 * Finds a frame's tier from its speed and angle, and turns a tier into points.
 */
#include "game/driving/DriftTiers.h"

#include <cstddef>

namespace game {

int driftTierFor(int32_t kmh, int32_t angle) {
    // Travelling backwards (reversing reads as about 180 degrees) is not a drift.
    if (kmh < kMinScoringKmh || angle > kMaxScoringAngle || angle < -kMaxScoringAngle) return 0;
    int tier = 0;
    for (int i = 0; i < kDriftTierCount; ++i) {
        const DriftTier& t = kDriftTiers[static_cast<std::size_t>(i)];
        // The thresholds widen with each tier, so the last match is the highest: 30 degrees passes
        // 4 and 26, giving tier 2.
        if (angle >= t.positiveFrom || angle <= t.negativeFrom) tier = i + 1;
    }
    return tier;
}

int32_t driftPointsFor(int tier) {
    int32_t points = 0;
    for (int i = 0; i < tier && i < kDriftTierCount; ++i)
        points += kDriftTiers[static_cast<std::size_t>(i)].points;
    return points;
}

}  // namespace game

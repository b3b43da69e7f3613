#pragma once
// How drift points turn into money, and the sums of stored totals: the finish payout and the
// running money display use the same rule, so the figure shown during the run is the one paid.
#include <cstdint>
#include <limits>

namespace game {

// One unit of money for every this many drift points; the remainder earns nothing.
inline constexpr int32_t kPointsPerMoney = 5;

inline int32_t moneyForPoints(int32_t points) { return points / kPointsPerMoney; }

// Totals that only ever grow stop at the largest value instead of wrapping into negatives (and
// a sum below the smallest stops there).
inline int32_t addClamped(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + int64_t{b};
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace game

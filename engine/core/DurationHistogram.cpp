/*
 * Counts durations in fixed-width bins and finds a percentile by adding up bins until the total
 * passes its rank.
 */
#include "engine/core/DurationHistogram.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DurationHistogram::add(double ms) {
    if (!(ms >= 0)) ms = 0;  // a clock that stepped back, or NaN
    ++count_;
    max_ = std::max(max_, ms);
    const double bin = std::floor(ms / kBinMs);
    if (bin >= kBins)
        ++overflow_;
    else
        ++bins_[static_cast<size_t>(bin)];
}

double DurationHistogram::percentileMs(double p) const {
    if (count_ == 0) return 0;
    p = std::clamp(p, 0.0, 1.0);
    // Ten samples at p = 0.95 give 8.55 + 0.5, so rank 9, the largest.
    const uint64_t rank = static_cast<uint64_t>(p * double(count_ - 1) + 0.5);
    uint64_t seen = 0;
    for (int i = 0; i < kBins; ++i) {
        seen += bins_[size_t(i)];
        // A lone 0.001 ms sample reads as 0.001, not its bin's middle, 0.005.
        if (seen > rank) return std::min((i + 0.5) * kBinMs, max_);
    }
    return max_;
}

}  // namespace engine

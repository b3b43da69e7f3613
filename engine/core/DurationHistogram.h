#pragma once
// Frame times of a run of any length in a fixed amount of memory, so a long soak does not grow:
// counts per 0.01 ms bin up to 100 ms, one count for everything longer, and the exact maximum.
// Percentiles are read to the width of a bin (the middle of the bin the rank falls in).
#include <array>
#include <cstdint>

namespace engine {

class DurationHistogram {
  public:
    static constexpr double kBinMs = 0.01;
    static constexpr int kBins = 10000;  // 0 .. 100 ms

    void add(double ms);
    uint64_t count() const { return count_; }
    double maxMs() const { return max_; }
    // The value at rank round(p × (count − 1)) of the sorted samples; 0 when empty. A rank in the
    // overflow count reads as the maximum.
    double percentileMs(double p) const;

  private:
    std::array<uint32_t, kBins> bins_{};
    uint64_t overflow_ = 0;
    uint64_t count_ = 0;
    double max_ = 0;
};

}  // namespace engine

#pragma once
// A small seeded generator for placing props: the same track file always builds the same scene,
// on every machine (std:: distributions differ between standard libraries).
#include <cstdint>

namespace content {

class Random {
  public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) { next(); }

    uint32_t next() {
        // xorshift32
        uint32_t x = state_ ? state_ : 0x6d2b79f5u;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        state_ = x;
        return x;
    }
    // 0 <= value < 1
    float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<uint32_t>(n)) : 0; }

  private:
    uint32_t state_;
};

}  // namespace content

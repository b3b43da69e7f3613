#pragma once
// A seeded white-noise source for the synthesizers: cheap, allocation-free and reproducible, so an
// offline render is the same on every run.
#include <cstdint>

namespace engine {

class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<int32_t>(state_)) * (1.0f / 2147483648.0f);
    }

  private:
    uint32_t state_;
};

}  // namespace engine

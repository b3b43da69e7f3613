#pragma once
// Small helpers the synthesizers share.
#include <cmath>

namespace engine::synth {

inline constexpr double kTwoPi = 6.283185307179586;

// Coefficient of a one-pole smoother that settles in about `seconds` at `sampleRate`.
inline float onePole(float seconds, int sampleRate) {
    return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(sampleRate)));
}

}  // namespace engine::synth

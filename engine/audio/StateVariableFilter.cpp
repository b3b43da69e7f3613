/*
 * Runs a two-pole filter one sample at a time: set() turns cutoff and q into coefficients, and
 * process() uses them to advance two stored states and return low, band and high outputs together.
 */
#include "engine/audio/StateVariableFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void StateVariableFilter::set(float cutoffHz, float q, int sampleRate) {
    // Keep clear of Nyquist, where tan() blows up.
    const float fc = std::clamp(cutoffHz, 1.0f, 0.45f * static_cast<float>(sampleRate));
    const float g = std::tan(3.14159265f * fc / static_cast<float>(sampleRate));
    // The floor on q keeps the damping finite, at most 1 / 0.05 = 20.
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

StateVariableFilter::Output StateVariableFilter::process(float in) {
    const float v3 = in - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, in - k_ * v1 - v2};
}

}  // namespace engine

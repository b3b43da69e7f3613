#pragma once
// Band-limited oscillator shapes shared by the cue and music synthesizers. `phase` runs 0..1 and
// `step` is the phase advance per sample (frequency / rate); the corrections keep the hard edges
// of saw and square from folding back as harsh aliases.
#include <cmath>

#include "engine/audio/SynthMath.h"

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// The standard two-sample polynomial step correction around a discontinuity at phase 0.
inline double polyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One sample of a periodic shape (Noise is not periodic; callers draw it from a NoiseSource).
inline double oscillator(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            v += polyBlep(phase, step);
            double shifted = phase + 0.5;
            shifted -= std::floor(shifted);
            v -= polyBlep(shifted, step);
            return v;
        }
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, step);
        case Wave::Noise:
            return 0.0;
    }
    return 0.0;
}

}  // namespace engine::synth

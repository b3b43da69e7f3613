/*
 * Renders a sine wave under a short linear attack, an exponential decay and a linear release, the
 * same in both channels. The constructor cleans up pitch and length; render() then carries phase
 * and elapsed time from call to call, so one tone can span many buffers.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthMath.h"

namespace engine {
namespace {
using synth::kTwoPi;
constexpr double kAttack = 0.002;
constexpr double kRelease = 0.004;
}  // namespace

ToneSynth::ToneSynth(float frequencyHz, float seconds)
    : frequency_(std::isfinite(frequencyHz) ? std::clamp(frequencyHz, 20.0f, 20000.0f) : 440.0f),
      seconds_(std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 10.0f) : 0.0f) {}

void ToneSynth::render(float* out, int frames, int sampleRate) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    if (sampleRate <= 0 || finished_) return;
    const double dt = 1.0 / sampleRate;
    const double length = seconds_;
    // With a third of the length as time constant, e^-3 or about 5% is left at the end, which the
    // release ramp takes to zero.
    const double decay = std::max(length / 3.0, 1e-3);
    const float gain = volume();
    // Stays below Nyquist: at 8000 Hz output a 20000 Hz tone plays at 3600 Hz.
    const double step = std::min<double>(frequency_, 0.45 * sampleRate) * dt;
    for (int n = 0; n < frames; ++n) {
        if (elapsed_ >= length) {
            finished_ = true;
            break;
        }
        const double attack = std::min(1.0, elapsed_ / kAttack);
        const double release = std::min(1.0, (length - elapsed_) / kRelease);
        const double envelope = attack * release * std::exp(-elapsed_ / decay);
        const auto sample = static_cast<float>(envelope * std::sin(kTwoPi * phase_)) * gain;
        out[2 * n] = sample;
        out[2 * n + 1] = sample;
        phase_ += step;
        phase_ -= std::floor(phase_);
        elapsed_ += dt;
    }
}

}  // namespace engine

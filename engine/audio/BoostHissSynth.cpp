/*
 * Mixes a 2400 Hz noise band with a 140 Hz low-pass rumble, scaled by a level that glides towards
 * setLevel's value times the volume.
 */
#include "engine/audio/BoostHissSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthMath.h"

namespace engine {

BoostHissSynth::BoostHissSynth(uint32_t seed) : noise_(seed * 2654435761u + 5u) {}

void BoostHissSynth::setLevel(float level) {
    // std::clamp lets NaN through, and a NaN target would stay in levelS_ for good, so non-finite
    // levels count as off.
    if (!std::isfinite(level)) level = 0.0f;
    level_.store(std::clamp(level, 0.0f, 1.0f), std::memory_order_relaxed);
}

void BoostHissSynth::render(float* out, int frames, int sampleRate) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    if (sampleRate <= 0) return;
    const float target = level() * volume();
    // A zero target alone is not enough to stop: the fade runs on until it is below 1e-4, or the
    // sound would end in a click.
    if (target <= 0.0f && levelS_ < 1e-4f) {
        levelS_ = 0.0f;
        return;
    }
    const float kUp = synth::onePole(0.05f, sampleRate), kDown = synth::onePole(0.25f, sampleRate);
    rush_.set(2400.0f, 0.9f, sampleRate);
    rumble_.set(140.0f, 0.8f, sampleRate);
    for (int n = 0; n < frames; ++n) {
        levelS_ += (target - levelS_) * (target > levelS_ ? kUp : kDown);
        const float rush = rush_.process(noise_.next()).band;
        const float rumble = rumble_.process(noise_.next()).low;
        const float sample = levelS_ * (0.35f * rush + 0.6f * rumble);
        out[2 * n] = sample;
        out[2 * n + 1] = sample;
    }
}

}  // namespace engine

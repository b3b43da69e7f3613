/*
 * Synthesizes one squeal signal from the slip and writes it to both channels. render() reads slip
 * and volume once per call and cuts the buffer into short blocks; renderBlock() glides its
 * smoothed copies towards those targets, then either leaves the block silent or mixes a tone with
 * two bands of noise. Phases, filters and smoothed values carry over between blocks, so block
 * edges do not show.
 */
#include "engine/audio/TyreSquealSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthMath.h"
#include "engine/core/Math.h"

namespace engine {
namespace {
using synth::kTwoPi;
using synth::onePole;
constexpr float kSilent = 1e-4f;  // below this strength the output is written as exact zeros

}  // namespace

TyreSquealSynth::TyreSquealSynth() : TyreSquealSynth(Settings{}) {}

TyreSquealSynth::TyreSquealSynth(const Settings& settings)
    : settings_(settings), noise_(settings.seed * 2246822519u + 3u) {
    // Staying below 1 keeps the divisor 1 - threshold above zero in renderBlock(), and the least
    // fadeWidth keeps top above threshold.
    settings_.threshold = std::clamp(settings_.threshold, 0.0f, 0.99f);
    settings_.fadeWidth = std::max(settings_.fadeWidth, 0.01f);
    settings_.pitchHz = std::clamp(settings_.pitchHz, 100.0f, 5000.0f);
}

void TyreSquealSynth::setSlip(float slip) {
    // clamp() lets NaN through, and once added to slipS_ it would never leave.
    if (!std::isfinite(slip)) slip = 0.0f;
    slip_.store(std::clamp(slip, 0.0f, 1.0f), std::memory_order_relaxed);
}

void TyreSquealSynth::render(float* out, int frames, int sampleRate) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    if (sampleRate <= 0) return;
    const float slipTarget = slip();
    const float volumeTarget = volume();
    for (int done = 0; done < frames;) {
        const int n = std::min(kBlockFrames, frames - done);
        renderBlock(out + 2 * static_cast<size_t>(done), n, sampleRate, slipTarget, volumeTarget);
        done += n;
    }
}

void TyreSquealSynth::renderBlock(float* out, int frames, int sampleRate, float slipTarget,
                                  float volumeTarget) {
    // Slip builds quickly and lets go a little slower, like rubber does.
    const float kSlip = onePole(slipTarget > slipS_ ? 0.04f : 0.09f, sampleRate);
    const float kVolume = onePole(0.02f, sampleRate);
    const float kWander = onePole(0.08f, sampleRate);
    const float kChatter = onePole(0.012f, sampleRate);
    const double invRate = 1.0 / sampleRate;
    const float threshold = settings_.threshold;
    const float top = threshold + settings_.fadeWidth;

    // Both must be at or below the threshold: a higher target means the squeal is about to start,
    // a higher slipS_ that it is still fading. Between two such values the glide cannot cross the
    // threshold within the block.
    if (slipS_ <= threshold && slipTarget <= threshold) {
        // Gripping: the buffer stays zero and only the smoothed values move on, the cheap way, so
        // four tyres on a dozen cars cost nothing while they hold.
        const auto n = static_cast<float>(frames);
        // The per-sample glide in closed form: n steps leave (1 - k)^n of the gap, so k = 0.01
        // over 64 frames covers about 47 % of it.
        slipS_ += (slipTarget - slipS_) * (1.0f - std::pow(1.0f - kSlip, n));
        volumeS_ += (volumeTarget - volumeS_) * (1.0f - std::pow(1.0f - kVolume, n));
        return;
    }

    const float blockStrength = smoothstep(threshold, top, slipS_);
    scrubFilter_.set(1800.0f + 1400.0f * blockStrength, 0.7f, sampleRate);
    hissFilter_.set(5200.0f, 1.2f, sampleRate);

    for (int n = 0; n < frames; ++n) {
        slipS_ += (slipTarget - slipS_) * kSlip;
        volumeS_ += (volumeTarget - volumeS_) * kVolume;
        const float strength = smoothstep(threshold, top, slipS_) * volumeS_;

        // Random movements run even in silence so the squeal never starts from the same place.
        if (--wanderLeft_ <= 0) {
            // A new target eight times a second, every 6000 samples at 48 kHz; the chatter below
            // gets one thirty times a second.
            wanderTarget_ = noise_.next();
            wanderLeft_ = sampleRate / 8;
        }
        if (--chatterLeft_ <= 0) {
            chatterTarget_ = noise_.next();
            chatterLeft_ = sampleRate / 30;
        }
        wander_ += (wanderTarget_ - wander_) * kWander;
        chatter_ += (chatterTarget_ - chatter_) * kChatter;
        const float scrubIn = noise_.next();
        const float hissIn = noise_.next();
        const float scrub = scrubFilter_.process(scrubIn).band;
        const float hiss = hissFilter_.process(hissIn).band;

        // With threshold 0.3, a slip of 0.65 gives 0.5, so a 900 Hz setting sounds at about 832 Hz
        // before wander and vibrato.
        const float extra = std::clamp((slipS_ - threshold) / (1.0f - threshold), 0.0f, 1.0f);
        vibratoPhase_ += 9.0 * invRate;
        vibratoPhase_ -= std::floor(vibratoPhase_);
        const float vibrato = 0.012f * static_cast<float>(std::sin(kTwoPi * vibratoPhase_));
        const float pitch =
            settings_.pitchHz * (0.85f + 0.15f * extra) * (1.0f + 0.04f * wander_ + vibrato);
        phase_ += pitch * invRate;
        phase_ -= std::floor(phase_);
        const auto a = static_cast<float>(kTwoPi * phase_);
        const float sa = std::sin(a), ca = std::cos(a);
        // The brackets are sin 2a and sin 3a written through sa and ca, which saves two sine
        // calls. Dividing by 1.42, the sum of the weights, keeps the tone within -1..1.
        const float tone =
            (sa + 0.3f * (2.0f * sa * ca) + 0.12f * (3.0f * sa - 4.0f * sa * sa * sa)) / 1.42f;
        const float toneLevel = 0.8f + 0.2f * chatter_;  // stick-slip flutter

        // Skips only the write: phases, filters and random glides have already moved on for this
        // sample.
        if (strength < kSilent) continue;  // the buffer is already zero
        const float sample =
            0.5f * strength * (0.8f * toneLevel * tone + 0.7f * scrub + 0.3f * hiss);
        out[2 * n] = sample;
        out[2 * n + 1] = sample;
    }
}

}  // namespace engine

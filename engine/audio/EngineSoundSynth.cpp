#include "engine/audio/EngineSoundSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SynthMath.h"
#include "engine/core/Math.h"

namespace engine {
namespace {
using synth::kTwoPi;
using synth::onePole;

}  // namespace

EngineSoundSynth::EngineSoundSynth() : EngineSoundSynth(Settings{}) {}

EngineSoundSynth::EngineSoundSynth(const Settings& settings)
    : settings_(settings), noise_(settings.seed * 2654435761u + 1u) {
    settings_.cylinders = std::clamp(settings_.cylinders, 1, 16);
    settings_.exhaustResonanceHz = std::clamp(settings_.exhaustResonanceHz, 50.0f, 2000.0f);
    // Fixed phases give the waveform its character; the fundamental keeps phase 0.
    for (size_t k = 1; k < cosOffset_.size(); ++k) {
        const double offset = kTwoPi * 0.5 * (noise_.next() + 1.0f);
        cosOffset_[k] = static_cast<float>(std::cos(offset));
        sinOffset_[k] = static_cast<float>(std::sin(offset));
    }
    cosOffset_[0] = 1.0f;
    for (size_t k = 0; k < logOrder_.size(); ++k)
        logOrder_[k] = std::log(static_cast<float>(k + 1));
    const double halfOffset = kTwoPi * 0.5 * (noise_.next() + 1.0f);
    cosHalfOffset_ = static_cast<float>(std::cos(halfOffset));
    sinHalfOffset_ = static_cast<float>(std::sin(halfOffset));
    for (auto& b : cylinderBias_) b = 0.07f * noise_.next();
}

void EngineSoundSynth::setRpm(float rpm) {
    if (!std::isfinite(rpm)) rpm = 0.0f;
    rpm_.store(std::clamp(rpm, 0.0f, kMaxRpm), std::memory_order_relaxed);
}

void EngineSoundSynth::setThrottle(float throttle) {
    if (!std::isfinite(throttle)) throttle = 0.0f;
    throttle_.store(std::clamp(throttle, 0.0f, 1.0f), std::memory_order_relaxed);
}

void EngineSoundSynth::render(float* out, int frames, int sampleRate) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    if (sampleRate <= 0) return;

    const float rpmTarget = rpm();
    const float throttleTarget = throttle();
    const float volumeTarget = volume();
    if (!primed_) {
        // The first buffer starts at the requested speed; only the level fades in.
        rpmS_ = rpmTarget;
        throttleS_ = throttleTarget;
        computeTimbre(sampleRate);
        primed_ = true;
    }
    for (int done = 0; done < frames;) {
        const int n = std::min(kBlockFrames, frames - done);
        renderBlock(out + 2 * static_cast<size_t>(done), n, sampleRate, rpmTarget, throttleTarget,
                    volumeTarget);
        done += n;
    }
    if (std::fabs(highpassState_) < 1e-20f) highpassState_ = 0.0f;  // no denormals in a silent tail
}

// Amplitudes per harmonic: they roll off more gently under load, the exhaust resonance lifts the
// ones near it, and the uneven sub-orders are strongest at idle. The fundamental stays the
// strongest component, which is what the ear takes as the engine's pitch.
void EngineSoundSynth::computeTimbre(int sampleRate) {
    const float load = throttleS_;
    const float firing = std::max(firingFrequency(rpmS_, settings_.cylinders), 1.0f);
    const float limit =
        std::min(0.42f * static_cast<float>(sampleRate), 6000.0f);  // nothing folds back
    const float rolloff = 1.15f - 0.45f * load;
    const float idleness = 1.0f - smoothstep(900.0f, 3500.0f, rpmS_);
    const float resonance = settings_.exhaustResonanceHz;
    const float boost = 0.6f + 0.8f * load;

    ampFrom_ = amp_;
    halfAmpFrom_ = halfAmp_;
    threeHalfAmpFrom_ = threeHalfAmp_;
    const int previous = harmonics_;
    harmonics_ = std::clamp(static_cast<int>(limit / firing), 1, kMaxHarmonics);

    float sum = 0.0f;
    for (int i = 0; i < kMaxHarmonics; ++i) {
        const float order = static_cast<float>(i + 1);
        const float f = order * firing;
        float a = 0.0f;
        if (i < harmonics_) {
            a = std::exp(-rolloff * logOrder_[static_cast<size_t>(i)]);  // 1 / order^rolloff
            if (i > 0) {
                const float d = (f - resonance) / (0.6f * resonance);
                const float d2 =
                    (f - 3.5f * resonance) / (1.2f * resonance);  // the pipe's second mode
                float lift = 1.0f;
                if (d * d < 9.0f) lift += boost * std::exp(-d * d);
                if (d2 * d2 < 9.0f) lift += 0.5f * boost * std::exp(-d2 * d2);
                a = std::min(0.75f, a * lift);
            }
            a *= 1.0f - smoothstep(0.7f * limit, limit, f);
        }
        amp_[static_cast<size_t>(i)] = a;
        sum += a;
    }
    halfAmp_ = 0.28f * (0.35f + 0.65f * idleness) * (1.0f - 0.4f * load);
    threeHalfAmp_ = 0.12f * (0.35f + 0.65f * idleness) * (1.0f - 0.4f * load);
    sum += halfAmp_ + threeHalfAmp_;
    const float norm = sum > 0.0f ? 1.0f / sum : 0.0f;
    for (auto& a : amp_) a *= norm;
    halfAmp_ *= norm;
    threeHalfAmp_ *= norm;
    // A harmonic entering this block starts from zero; one leaving fades out in it.
    harmonicsLoop_ = (std::max(harmonics_, previous) + 3) / 4 * 4;  // whole groups of four

    unevenDepth_ = 0.04f + 0.1f * idleness;
    puffAmount_ = 0.25f + 0.45f * load;
    puffFilter_.set(250.0f + 2.0f * firing + 600.0f * load, 1.2f, sampleRate);
    const float lowpassCut = 1800.0f + 3500.0f * load + 0.3f * rpmS_;
    kLowpass_ =
        1.0f - std::exp(-static_cast<float>(kTwoPi) * lowpassCut / static_cast<float>(sampleRate));
}

void EngineSoundSynth::renderBlock(float* out, int frames, int sampleRate, float rpmTarget,
                                   float throttleTarget, float volumeTarget) {
    const float kRpm = onePole(0.04f, sampleRate);
    const float kThrottle = onePole(0.06f, sampleRate);
    const float kVolume = onePole(0.02f, sampleRate);
    const float kUneven = onePole(0.012f, sampleRate);
    const float kHighpass =
        std::exp(-static_cast<float>(kTwoPi) * 25.0f / static_cast<float>(sampleRate));
    const double invRate = 1.0 / sampleRate;
    const int cylinders = settings_.cylinders;

    computeTimbre(sampleRate);
    const float invFrames = 1.0f / static_cast<float>(frames);
    const int harmonics = harmonicsLoop_;
    // The puff decays by the same factor every sample of this block: exp(-8) over one firing.
    const auto puffDecay =
        static_cast<float>(std::exp(-8.0 * firingFrequency(rpmS_, cylinders) * invRate));

    for (int n = 0; n < frames; ++n) {
        rpmS_ += (rpmTarget - rpmS_) * kRpm;
        throttleS_ += (throttleTarget - throttleS_) * kThrottle;
        volumeS_ += (volumeTarget - volumeS_) * kVolume;

        const double step = firingFrequency(rpmS_, cylinders) * invRate;
        const float t = static_cast<float>(n + 1) * invFrames;  // eases the timbre across the block

        // One sine and cosine per sample: the half-speed angle h gives the firing angle 2h, and
        // harmonic k is the firing angle's rotation applied k times, in four interleaved chains so
        // the rotations do not wait on each other.
        const double before = halfPhase_;
        halfPhase_ += 0.5 * step;
        halfPhase_ -= std::floor(halfPhase_);
        const bool fired = (before < 0.5) != (halfPhase_ < 0.5) || halfPhase_ < before;
        const auto h = static_cast<float>(kTwoPi * halfPhase_);
        const float sh = std::sin(h), ch = std::cos(h);
        const float s1 = 2.0f * sh * ch, c1 = 1.0f - 2.0f * sh * sh;
        const float s2 = 2.0f * s1 * c1, c2 = 1.0f - 2.0f * s1 * s1;
        const float s4 = 2.0f * s2 * c2, c4 = 1.0f - 2.0f * s2 * s2;
        float cs[4] = {c1, c2, c1 * c2 - s1 * s2, c4};
        float sn[4] = {s1, s2, s1 * c2 + c1 * s2, s4};
        float part[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        for (int k = 0; k < harmonics; k += 4) {
            for (int j = 0; j < 4; ++j) {
                const auto i = static_cast<size_t>(k + j);
                const float a = ampFrom_[i] + (amp_[i] - ampFrom_[i]) * t;
                part[j] += a * (sn[j] * cosOffset_[i] + cs[j] * sinOffset_[i]);
                const float nc = cs[j] * c4 - sn[j] * s4;
                sn[j] = sn[j] * c4 + cs[j] * s4;
                cs[j] = nc;
            }
        }
        float tone = (part[0] + part[1]) + (part[2] + part[3]);
        const float u = sh * cosHalfOffset_ + ch * sinHalfOffset_;  // sin(h + offset)
        tone += (halfAmpFrom_ + (halfAmp_ - halfAmpFrom_) * t) * u;
        tone += (threeHalfAmpFrom_ + (threeHalfAmp_ - threeHalfAmpFrom_) * t) *
                (3.0f * u - 4.0f * u * u * u);

        // Each firing has its cylinder's strength and a little of its own, eased in so the steps
        // never click.
        if (fired) {
            cylinderIndex_ = (cylinderIndex_ + 1) % cylinders;
            unevennessTarget_ = 1.0f + cylinderBias_[static_cast<size_t>(cylinderIndex_)] +
                                unevenDepth_ * noise_.next();
        }
        unevenness_ += (unevennessTarget_ - unevenness_) * kUneven;

        // Exhaust puff: a burst of band-passed noise at the start of every firing.
        puffEnvelope_ = fired ? 1.0f : puffEnvelope_ * puffDecay;
        const float puff = puffFilter_.process(noise_.next()).band * puffEnvelope_;

        float x = unevenness_ * tone + puffAmount_ * puff;

        // Load drives the note into gentle saturation: more edge on throttle, rounder when
        // coasting.
        const float drive = 1.2f + 2.3f * throttleS_;
        x = std::tanh(drive * x) / std::tanh(drive);

        lowpassState_ += (x - lowpassState_) * kLowpass_;
        const float hp =
            kHighpass * (highpassState_ + lowpassState_ - highpassPrev_);  // no DC offset
        highpassPrev_ = lowpassState_;
        highpassState_ = hp;

        const float running = smoothstep(0.0f, 400.0f, rpmS_);  // engine off: silence
        const float level = 0.5f * running * (0.6f + 0.4f * throttleS_) *
                            (0.8f + 0.2f * std::min(rpmS_, 8000.0f) / 8000.0f);
        const float sample = hp * level * volumeS_;
        out[2 * n] = sample;
        out[2 * n + 1] = sample;
    }
}

}  // namespace engine

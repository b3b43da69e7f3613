/*
 * Plays a list of notes by summing, for each output frame, those whose time span covers the cue's
 * clock. The constructor first forces the notes' times, pitches and levels into finite ranges and
 * takes the cue's length from the note that ends last. The clock and each note's phase and filter
 * state live in members, so render() carries on where the previous buffer ended.
 */
#include "engine/audio/CueSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kAttack = 0.003;
constexpr double kRelease = 0.006;

float finiteOr(float v, float fallback, float lo, float hi) {
    return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}
}  // namespace

CueSynth::CueSynth(std::vector<CueNote> notes, uint32_t seed)
    : notes_(std::move(notes)), states_(notes_.size()), noise_(seed) {
    for (CueNote& n : notes_) {
        n.start = finiteOr(n.start, 0.0f, 0.0f, 30.0f);
        n.length = finiteOr(n.length, 0.0f, 0.0f, 30.0f);
        n.frequency = finiteOr(n.frequency, 440.0f, 20.0f, 20000.0f);
        // Zero, negative and non-finite values all become 0, which render() takes as no glide.
        n.glideTo = n.glideTo > 0.0f ? finiteOr(n.glideTo, 0.0f, 20.0f, 20000.0f) : 0.0f;
        n.level = finiteOr(n.level, 0.0f, 0.0f, 4.0f);
        n.decay = finiteOr(n.decay, 0.0f, 0.0f, 30.0f);
        seconds_ = std::max(seconds_, static_cast<double>(n.start + n.length));
    }
}

float CueSynth::peakBound() const {
    float worst = 0.0f;
    // The sum of sounding levels can rise only where a note starts, so checking the starts finds
    // the peak: 0.5 over 0-1 s and 0.4 from 0.5 s give 0.9.
    for (const CueNote& a : notes_) {
        float sum = 0.0f;
        for (const CueNote& b : notes_)
            if (b.start <= a.start && a.start < b.start + b.length) sum += b.level;
        worst = std::max(worst, sum);
    }
    return worst * volume();
}

void CueSynth::render(float* out, int frames, int sampleRate) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    if (sampleRate <= 0) return;
    const double dt = 1.0 / sampleRate;
    const float gain = volume();
    for (int f = 0; f < frames; ++f, elapsed_ += dt) {
        if (elapsed_ >= seconds_) break;
        double sum = 0.0;
        for (size_t i = 0; i < notes_.size(); ++i) {
            const CueNote& n = notes_[i];
            const double t = elapsed_ - n.start;
            if (t < 0.0 || t >= n.length) continue;
            State& s = states_[i];
            const double progress = t / std::max(1e-6, static_cast<double>(n.length));
            double hz = n.frequency;
            // Moves by equal ratios in equal times: 400 to 1600 Hz passes 800 halfway.
            if (n.glideTo > 0.0f) hz = n.frequency * std::pow(n.glideTo / n.frequency, progress);
            // Cycles per sample, held below half the sample rate: at 22050 Hz the cap is 9922.5
            // Hz.
            const double step = std::min(hz, 0.45 * sampleRate) * dt;
            double v;
            if (n.wave == synth::Wave::Noise) {
                // A two-pole band around the note's frequency gives noise a pitch (a hiss, a tss).
                const float k =
                    static_cast<float>(std::min(1.0, 2.0 * std::sin(synth::kTwoPi * 0.5 * step)));
                const float x = noise_.next();
                s.low += k * s.band;
                s.band += k * (x - s.low - 0.7f * s.band);
                v = s.band;
            } else {
                v = synth::oscillator(n.wave, s.phase, step);
            }
            s.phase += step;
            s.phase -= std::floor(s.phase);
            const double decay = n.decay > 0.0f ? n.decay : std::max(n.length / 3.0, 1e-3);
            // The ramps bring both ends of a note to zero, which avoids clicks. With no decay
            // given, a 0.3 s note falls with a 0.1 s time constant.
            const double envelope = std::min(1.0, t / kAttack) *
                                    std::min(1.0, (n.length - t) / kRelease) * std::exp(-t / decay);
            sum += v * envelope * n.level;
        }
        const auto sample = static_cast<float>(sum) * gain;
        out[2 * f] = sample;
        out[2 * f + 1] = sample;
    }
}

}  // namespace engine

/*
 * Turns a fixed step pattern into interleaved stereo, sample by sample. The constructor forces the
 * pattern into ranges that the audio path then relies on without checking. render() counts samples
 * down to the next step, startStep() fills a note slot in each channel whose row has a note there,
 * and renderNote() advances each active note until it has faded. channels_ and pattern_.tracks
 * share one index. parseRow() stands apart and turns text into the numbers a row holds.
 */
#include "engine/audio/MusicLoopSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/audio/Oscillators.h"
#include "engine/audio/SynthMath.h"

namespace engine {
namespace {
using synth::kTwoPi;
// A time constant, not a length: 25 ms past its gate a note is at 37 %, and it takes about 0.23 s
// to fall from full level to kSilent.
constexpr double kReleaseSeconds = 0.025;
constexpr double kSilent = 1e-4;

double midiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

struct Shape {
    double attack, decay;  // seconds; decay 0 holds the level until the release
};

Shape shapeOf(Instrument i) {
    switch (i) {
        case Instrument::Kick:
            return {0.002, 0.16};
        case Instrument::Snare:
            return {0.001, 0.09};
        case Instrument::Hat:
            return {0.001, 0.025};
        case Instrument::Bass:
            return {0.004, 0.35};
        case Instrument::Lead:
            return {0.006, 0.30};
        case Instrument::Pad:
            return {0.25, 0.0};
        case Instrument::Bell:
            return {0.002, 0.45};
    }
    return {0.005, 0.2};
}
}  // namespace

MusicLoopSynth::MusicLoopSynth(MusicPattern pattern, uint32_t seed)
    : pattern_(std::move(pattern)), noise_(seed) {
    // A tempo that is too low or not finite becomes 120, not 20, so stepSeconds() never divides by
    // zero.
    if (!std::isfinite(pattern_.bpm) || pattern_.bpm < 20.0f) pattern_.bpm = 120.0f;
    pattern_.bpm = std::min(pattern_.bpm, 400.0f);
    pattern_.stepsPerBeat = std::clamp(pattern_.stepsPerBeat, 1, 16);
    for (const MusicTrack& t : pattern_.tracks)
        steps_ = std::max(steps_, static_cast<int>(t.notes.size()));
    // Shorter rows rest for the remainder, so every track loops with the pattern.
    for (MusicTrack& t : pattern_.tracks) {
        // steps_ is the longest row, so this never shortens one, and startStep() can index every
        // row without a bounds check.
        t.notes.resize(static_cast<size_t>(steps_), kRest);
        t.pan = std::isfinite(t.pan) ? std::clamp(t.pan, -1.0f, 1.0f) : 0.0f;
        t.level = std::isfinite(t.level) ? std::clamp(t.level, 0.0f, 1.0f) : 0.0f;
        t.gateSteps = std::isfinite(t.gateSteps) ? std::clamp(t.gateSteps, 0.05f, 64.0f) : 1.0f;
    }
    channels_.resize(pattern_.tracks.size());
}

// 120 bpm at 4 steps per beat gives 0.125 s, which is 6000 samples at 48 kHz.
double MusicLoopSynth::stepSeconds() const { return 60.0 / pattern_.bpm / pattern_.stepsPerBeat; }

void MusicLoopSynth::startStep(int step) {
    for (size_t c = 0; c < channels_.size(); ++c) {
        const MusicTrack& track = pattern_.tracks[c];
        const int note = track.notes[static_cast<size_t>(step)];
        // A rest leaves the channel alone, so a note with a gate of several steps sounds on
        // through the rests after it.
        if (note < 0) continue;
        Channel& ch = channels_[c];
        // The note before is released now; it fades under the new one instead of being cut.
        Note& old = ch.notes[1 - ch.next];
        // next flips at every onset, so the other slot holds the latest note. min() keeps an
        // earlier release: moving the gate later would make a fading note jump up in level.
        if (old.active) old.gate = std::min(old.gate, old.t);
        Note& n = ch.notes[ch.next];
        ch.next = 1 - ch.next;
        n = Note{};
        n.active = true;
        n.hz = midiHz(std::clamp(note, 0, 127));
        n.gate = track.gateSteps * stepSeconds();
        n.level = track.level;
    }
}

float MusicLoopSynth::renderNote(const MusicTrack& track, Note& n, double dt, int rate) {
    const Shape shape = shapeOf(track.instrument);
    double env = std::min(1.0, n.t / shape.attack);
    if (shape.decay > 0.0) env *= std::exp(-n.t / shape.decay);
    if (n.t > n.gate) env *= std::exp(-(n.t - n.gate) / kReleaseSeconds);
    // The envelope is 0 at t = 0, so without the attack test every note would end on its first
    // sample. A pad has no decay and gets here only through its release.
    if (n.t > shape.attack && env < kSilent) {
        n.active = false;
        return 0.0f;
    }
    double v = 0.0;
    // Caps the phase advance below half a cycle per sample; above that, the two correction windows
    // in polyBlep() would overlap.
    const double nyquistStep = 0.45;
    switch (track.instrument) {
        case Instrument::Kick: {
            // The pitch falls from well above the note to the note in a few tens of ms.
            const double hz = n.hz + 110.0 * std::exp(-n.t / 0.03);
            // Note 36 (65.4 Hz) starts near 175 Hz and is down to about 106 Hz after 30 ms. Adding
            // up the phase keeps the wave continuous while the pitch slides.
            n.phase += hz * dt;
            v = std::sin(kTwoPi * n.phase);
            break;
        }
        case Instrument::Snare: {
            n.phase += n.hz * dt;
            const float x = noise_.next();
            // High-pass the noise by subtracting its own low-passed copy.
            n.filter += 0.25f * (x - n.filter);
            v = 0.75 * (x - n.filter) + 0.5 * std::sin(kTwoPi * n.phase) * std::exp(-n.t / 0.04);
            break;
        }
        case Instrument::Hat: {
            const float x = noise_.next();
            // This low-pass follows faster than the snare's, so subtracting it leaves less of the
            // lower noise. Both instruments draw from the one noise_, so track order affects what
            // each gets.
            n.filter += 0.6f * (x - n.filter);
            v = x - n.filter;
            break;
        }
        case Instrument::Bass: {
            const double step = std::min(n.hz * dt, nyquistStep);
            const double saw = synth::oscillator(synth::Wave::Saw, n.phase, step);
            n.phase += step;
            // The filter closes as the note decays: a pluck that softens.
            const float k = static_cast<float>(0.05 + 0.25 * std::exp(-n.t / 0.08));
            n.filter += k * (static_cast<float>(saw) - n.filter);
            v = 1.4 * n.filter;
            break;
        }
        case Instrument::Lead: {
            const double step = std::min(n.hz * dt, nyquistStep);
            const double sq = synth::oscillator(synth::Wave::Square, n.phase, step);
            n.phase += step;
            n.filter += 0.35f * (static_cast<float>(sq) - n.filter);
            v = 0.8 * n.filter;
            break;
        }
        case Instrument::Pad: {
            const double step = std::min(n.hz * dt, nyquistStep);
            // The 0.4 % detune makes a 220 Hz note beat about 0.9 times a second; the halves keep
            // the sum within -1..1.
            v = 0.5 * synth::oscillator(synth::Wave::Triangle, n.phase, step) +
                0.5 * synth::oscillator(synth::Wave::Triangle, n.phase2, step * 1.004);
            n.phase += step;
            n.phase2 += step * 1.004;
            break;
        }
        case Instrument::Bell: {
            n.phase += n.hz * dt;
            n.phase2 += n.hz * 2.76 * dt;
            v = std::sin(kTwoPi * n.phase) +
                0.35 * std::sin(kTwoPi * n.phase2) * std::exp(-n.t / 0.12);
            v *= 0.8;
            break;
        }
    }
    // oscillator() expects a phase in 0..1, and floor() also handles an advance of more than one
    // cycle.
    n.phase -= std::floor(n.phase);
    n.phase2 -= std::floor(n.phase2);
    n.t += dt;
    (void)rate;
    return static_cast<float>(v * env) * n.level;
}

void MusicLoopSynth::render(float* out, int frames, int sampleRate) {
    if (!out || frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    // The buffer is already silent here; an empty pattern must stop before the modulo by steps_.
    if (sampleRate <= 0 || steps_ == 0) return;
    const double dt = 1.0 / sampleRate;
    const double samplesPerStep = stepSeconds() * sampleRate;
    const float gain = volume();
    for (int f = 0; f < frames; ++f) {
        // The count starts at 0 and step_ at -1, so the first sample starts step 0. Adding to the
        // remainder keeps fractions: 5512.5 samples per step come out as 5513, then 5512, with no
        // drift across steps or calls.
        if (samplesToStep_ <= 0.0) {
            step_ = (step_ + 1) % steps_;
            startStep(step_);
            samplesToStep_ += samplesPerStep;
        }
        samplesToStep_ -= 1.0;
        float left = 0.0f, right = 0.0f;
        for (size_t c = 0; c < channels_.size(); ++c) {
            const MusicTrack& track = pattern_.tracks[c];
            float v = 0.0f;
            for (Note& n : channels_[c].notes)
                if (n.active) v += renderNote(track, n, dt, sampleRate);
            // Panning only lowers the far side: pan 0.5 gives left 0.5 and right 1.
            left += v * std::min(1.0f, 1.0f - track.pan);
            right += v * std::min(1.0f, 1.0f + track.pan);
        }
        out[2 * f] = left * gain;
        out[2 * f + 1] = right * gain;
    }
}

std::vector<int> MusicLoopSynth::parseRow(const std::string& row, std::string* error) {
    std::vector<int> out;
    std::istringstream in(row);
    std::string word;
    while (in >> word) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        // The first character alone decides on a rest, so "H4" is a rest and not an error.
        if (letter < 'A' || letter > 'G') {
            out.push_back(kRest);
            continue;
        }
        size_t i = 1;
        int note = kSemitone[letter - 'A'];
        if (i < word.size() && word[i] == '#')
            ++note, ++i;
        else if (i < word.size() && word[i] == 'b')
            --note, ++i;
        // Exactly one octave digit must end the word: "C", "C10" and "C-1" fail, and the whole row
        // is dropped.
        if (i + 1 != word.size() || !std::isdigit(static_cast<unsigned char>(word[i]))) {
            if (error) *error = "bad note \"" + word + "\"";
            return {};
        }
        // Octave 4 adds 60, so "C4" is 60 and "Bb3" is 11 - 1 + 48 = 58. "B#9" gives 132, which
        // startStep() clamps to 127.
        out.push_back(note + 12 * (word[i] - '0' + 1));
    }
    return out;
}

}  // namespace engine

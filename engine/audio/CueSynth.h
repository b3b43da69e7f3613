#pragma once
// A short sound made of a few notes: chimes, fanfares, coins, ticks. Each note has a shape, a
// pitch (optionally gliding to another), a start, a length and a level; its envelope rises in a
// few milliseconds, decays and lands exactly on zero at its end, so a cue never clicks. The notes
// are fixed when the cue is made; render() neither allocates nor locks.
#include <cstdint>
#include <vector>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/Oscillators.h"
#include "engine/audio/Synth.h"

namespace engine {

struct CueNote {
    float start = 0.0f;     // seconds from the cue's start
    float frequency = 440;  // Hz (Noise: the centre of its band)
    float length = 0.1f;    // seconds
    float level = 1.0f;     // peak of this note's envelope
    synth::Wave wave = synth::Wave::Sine;
    float glideTo = 0.0f;  // Hz reached at the note's end; 0 keeps the pitch
    float decay = 0.0f;    // decay time constant in seconds; 0: a third of the length
};

class CueSynth : public Synth {
  public:
    explicit CueSynth(std::vector<CueNote> notes, uint32_t seed = 1);
    // Until the last note has ended.
    double seconds() const { return seconds_; }
    // The largest absolute sample the cue can produce before the voice volume (sum of levels
    // that overlap at any note start): for keeping mixes below the limiter.
    float peakBound() const;

    void render(float* stereoInterleaved, int frames, int sampleRate) override;

  private:
    struct State {
        double phase = 0.0;
        float low = 0.0f;  // noise band filter state
        float band = 0.0f;
    };
    std::vector<CueNote> notes_;
    std::vector<State> states_;
    NoiseSource noise_;
    double seconds_ = 0.0;
    double elapsed_ = 0.0;
};

}  // namespace engine

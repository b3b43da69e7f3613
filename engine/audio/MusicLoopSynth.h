#pragma once
// Tracker-style music: a loop of steps at a tempo, one row of notes per track, each track played
// by a small instrument. Notes start on step boundaries, counted in samples, and the loop's first
// step is just the step after its last: the tails of the last notes ring on into the first ones
// and nothing restarts, so the loop point is as seamless as any other step.
//
// The pattern is fixed when the synth is made; render() neither allocates nor locks.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/Synth.h"

namespace engine {

enum class Instrument {
    Kick,   // a pitched thump falling to its note
    Snare,  // a noise crack with a little body
    Hat,    // a short tick of high noise
    Bass,   // a filtered saw
    Lead,   // a soft square
    Pad,    // two slightly detuned triangles that swell in
    Bell,   // a sine with an inharmonic partial
};

struct MusicTrack {
    Instrument instrument = Instrument::Lead;
    float level = 0.2f;
    float pan = 0.0f;        // -1 left .. +1 right
    float gateSteps = 1.0f;  // how long a note holds before it is released
    // One entry per step: a MIDI note number (60 = middle C), or kRest. Drums use any note >= 0
    // (their pitch: the kick's floor, the snare's body).
    std::vector<int> notes;
};

struct MusicPattern {
    float bpm = 120.0f;
    int stepsPerBeat = 4;
    std::vector<MusicTrack> tracks;  // every track's notes have the pattern's length
};

class MusicLoopSynth : public Synth {
  public:
    static constexpr int kRest = -1;

    explicit MusicLoopSynth(MusicPattern pattern, uint32_t seed = 7);

    int steps() const { return steps_; }
    double stepSeconds() const;
    double loopSeconds() const { return stepSeconds() * steps_; }
    // The step that sounds now (audio thread / offline use).
    int currentStep() const { return step_; }

    void render(float* stereoInterleaved, int frames, int sampleRate) override;

    // "C4 . E4 . G4 - - ." style rows: a note name with octave, "." a rest; anything else (such
    // as "-") is a rest too, for a row that reads as a held note. Empty on a bad name.
    static std::vector<int> parseRow(const std::string& row, std::string* error = nullptr);

  private:
    struct Note {
        bool active = false;
        double t = 0.0;     // seconds since its onset
        double gate = 0.0;  // seconds until release
        double hz = 0.0;
        double phase = 0.0;
        double phase2 = 0.0;
        float filter = 0.0f;  // one-pole low-pass state
        float level = 0.0f;
    };
    struct Channel {
        Note notes[2];  // the new note takes the other one, so a tail rings out under it
        int next = 0;
    };

    void startStep(int step);
    float renderNote(const MusicTrack& track, Note& note, double dt, int sampleRate);

    MusicPattern pattern_;
    std::vector<Channel> channels_;
    NoiseSource noise_;
    int steps_ = 0;
    int step_ = -1;
    double samplesToStep_ = 0.0;  // samples until the next step starts
};

}  // namespace engine

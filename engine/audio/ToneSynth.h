#pragma once
// A short sine blip with a soft attack and a decaying tail that lands exactly on zero at its end:
// UI clicks and simple cues. Silent once finished.
#include "engine/audio/Synth.h"

namespace engine {

class ToneSynth : public Synth {
  public:
    ToneSynth(float frequencyHz, float seconds);
    float seconds() const { return seconds_; }
    bool finished() const { return finished_; }  // audio thread / offline use

    void render(float* stereoInterleaved, int frames, int sampleRate) override;

  private:
    float frequency_;
    float seconds_;
    double phase_ = 0.0;
    double elapsed_ = 0.0;  // seconds rendered
    bool finished_ = false;
};

}  // namespace engine

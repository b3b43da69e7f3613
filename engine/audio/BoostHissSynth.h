#pragma once
// The roar of a nitro boost: a band of rushing noise over a low rumble that swells in within a
// tenth of a second when the boost starts and dies away a little slower when it ends. Silent
// (exact zeros) while off.
//
// setLevel is for the main thread; render() runs on the audio thread (or offline in a test).
#include <atomic>
#include <cstdint>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/StateVariableFilter.h"
#include "engine/audio/Synth.h"

namespace engine {

class BoostHissSynth : public Synth {
  public:
    explicit BoostHissSynth(uint32_t seed = 11);

    void setLevel(float level);  // 0 off .. 1 full boost
    float level() const { return level_.load(std::memory_order_relaxed); }

    void render(float* stereoInterleaved, int frames, int sampleRate) override;

  private:
    std::atomic<float> level_{0.0f};
    float levelS_ = 0.0f;  // audio-thread smoothed level
    NoiseSource noise_;
    StateVariableFilter rush_, rumble_;
};

}  // namespace engine

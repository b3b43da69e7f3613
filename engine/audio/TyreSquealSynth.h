#pragma once
// Tyre squeal from the amount of slip: silent while the tyres grip, then, above a threshold, a
// wavering pitched squeal over a bed of band-passed scrub noise fades in and grows with the slip.
// The squeal's pitch wanders slowly and chatters, as a tyre's stick-slip does. Below the threshold
// the output is exact silence.
//
// The setters are for the main thread; render() runs on the audio thread (or offline in a test).
#include <atomic>
#include <cstdint>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/StateVariableFilter.h"
#include "engine/audio/Synth.h"

namespace engine {

class TyreSquealSynth : public Synth {
  public:
    struct Settings {
        float threshold = 0.3f;   // slip (0..1) where the squeal starts
        float fadeWidth = 0.25f;  // slip above the threshold until full strength
        float pitchHz = 900.0f;   // the squeal's centre pitch at full slip
        uint32_t seed = 7;
    };

    TyreSquealSynth();
    explicit TyreSquealSynth(const Settings& settings);

    void setSlip(float slip);  // 0..1
    float slip() const { return slip_.load(std::memory_order_relaxed); }
    const Settings& settings() const { return settings_; }

    void render(float* stereoInterleaved, int frames, int sampleRate) override;

  private:
    static constexpr int kBlockFrames = 64;
    void renderBlock(float* out, int frames, int sampleRate, float slipTarget, float volumeTarget);

    Settings settings_;
    std::atomic<float> slip_{0.0f};

    // Audio-thread state.
    float slipS_ = 0.0f, volumeS_ = 0.0f;
    double phase_ = 0.0;
    // Slow random pitch and level movements: glides towards targets that change now and then.
    float wander_ = 0.0f, wanderTarget_ = 0.0f;
    float chatter_ = 0.0f, chatterTarget_ = 0.0f;
    int wanderLeft_ = 0, chatterLeft_ = 0;
    double vibratoPhase_ = 0.0;
    NoiseSource noise_;
    StateVariableFilter scrubFilter_;
    StateVariableFilter hissFilter_;
};

}  // namespace engine

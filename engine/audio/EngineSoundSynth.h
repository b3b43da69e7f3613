#pragma once
// The car's engine note, synthesized from engine speed and throttle. The pitch follows the firing
// frequency (rpm / 60 × cylinders / 2 for a four-stroke), a handful of firing harmonics over an
// exhaust resonance give it body, cylinder-to-cylinder unevenness and exhaust puffs make it rumble
// at idle, and load brightens and drives the tone. Parameter jumps are smoothed, so a gear change
// or a bounce off the limiter never clicks. At 0 rpm the engine is off and silent.
//
// The setters are for the main thread; render() runs on the audio thread (or offline in a test).
#include <array>
#include <atomic>
#include <cstdint>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/StateVariableFilter.h"
#include "engine/audio/Synth.h"

namespace engine {

class EngineSoundSynth : public Synth {
  public:
    struct Settings {
        int cylinders = 4;                  // 1..16
        float exhaustResonanceHz = 320.0f;  // the pipe's body, fixed while the pitch moves
        uint32_t seed = 1;                  // unevenness and noise; same seed, same sound
    };
    static constexpr float kMaxRpm = 12000.0f;

    EngineSoundSynth();
    explicit EngineSoundSynth(const Settings& settings);

    void setRpm(float rpm);            // 0..kMaxRpm
    void setThrottle(float throttle);  // 0..1
    float rpm() const { return rpm_.load(std::memory_order_relaxed); }
    float throttle() const { return throttle_.load(std::memory_order_relaxed); }
    const Settings& settings() const { return settings_; }

    // Firing frequency in Hz at an engine speed.
    static float firingFrequency(float rpm, int cylinders) {
        return rpm / 60.0f * cylinders * 0.5f;
    }

    void render(float* stereoInterleaved, int frames, int sampleRate) override;

  private:
    static constexpr int kMaxHarmonics =
        48;  // enough to reach ~1.3 kHz at idle, where small speakers hear
    static constexpr int kBlockFrames = 96;  // timbre is recomputed this often (2 ms at 48 kHz)

    void renderBlock(float* out, int frames, int sampleRate, float rpmTarget, float throttleTarget,
                     float volumeTarget);
    void computeTimbre(int sampleRate);

    Settings settings_;
    std::atomic<float> rpm_{0.0f};
    std::atomic<float> throttle_{0.0f};

    // Audio-thread state.
    bool primed_ = false;
    float rpmS_ = 0.0f, throttleS_ = 0.0f, volumeS_ = 0.0f;
    double halfPhase_ = 0.0;  // position in two firings, [0, 1): the firing phase is twice it
    std::array<float, kMaxHarmonics> cosOffset_{}, sinOffset_{};  // fixed harmonic phases
    std::array<float, kMaxHarmonics> logOrder_{};
    float cosHalfOffset_ = 1.0f, sinHalfOffset_ = 0.0f;
    std::array<float, kMaxHarmonics> amp_{};  // normalised amplitudes reached at the block's end
    std::array<float, kMaxHarmonics> ampFrom_{};  // and where the block starts from
    float halfAmp_ = 0.0f, halfAmpFrom_ = 0.0f;
    float threeHalfAmp_ = 0.0f, threeHalfAmpFrom_ = 0.0f;
    int harmonics_ = 0;      // audible now
    int harmonicsLoop_ = 0;  // rendered this block: also those fading out
    float puffAmount_ = 0.0f;
    float puffEnvelope_ = 0.0f;
    float unevenDepth_ = 0.0f;
    float kLowpass_ = 1.0f;
    std::array<float, 16> cylinderBias_{};  // each cylinder's own strength, repeating every cycle
    int cylinderIndex_ = 0;
    float unevenness_ = 1.0f, unevennessTarget_ = 1.0f;
    float highpassState_ = 0.0f, highpassPrev_ = 0.0f;
    float lowpassState_ = 0.0f;
    NoiseSource noise_;
    StateVariableFilter puffFilter_;
};

}  // namespace engine

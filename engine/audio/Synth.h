#pragma once
// Base of the ready-made synthesizers. Their parameters are set from the main thread and read on
// the audio thread through atomics; render() can also be called directly to render offline.
#include <atomic>

namespace engine {

class Synth {
  public:
    virtual ~Synth() = default;
    // Overwrites `frames` stereo frames (interleaved) at `sampleRate`.
    virtual void render(float* stereoInterleaved, int frames, int sampleRate) = 0;

    // Output level 0..1 (larger values are allowed and limited by the mixer); changes are smoothed.
    void setVolume(float volume);
    float volume() const { return volume_.load(std::memory_order_relaxed); }

  protected:
    std::atomic<float> volume_{1.0f};
};

}  // namespace engine

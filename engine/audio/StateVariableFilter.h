#pragma once
// A two-pole state-variable filter (trapezoidal form): stays stable while its cutoff moves, which
// the synthesizers do every block as rpm and slip change.
namespace engine {

class StateVariableFilter {
  public:
    struct Output {
        float low, band, high;
    };
    // Cutoff in Hz (clamped below Nyquist), q > 0.
    void set(float cutoffHz, float q, int sampleRate);
    Output process(float in);
    void reset() { ic1_ = ic2_ = 0.0f; }

  private:
    float a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f, k_ = 1.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace engine

#pragma once
// Keeps frames at a steady rate (60 per second unless told otherwise) when the swap does not: vsync
// off, a display faster than 60 Hz, or a virtual display (Xvfb) whose swap returns at once. Sleeps
// until the next frame's slot; after a long frame it starts counting afresh instead of rushing to
// catch up.
#include <chrono>

namespace engine {

class FramePacer {
  public:
    explicit FramePacer(double framesPerSecond = 60.0);

    // Call once per frame after presenting; returns the seconds slept.
    double wait();
    void reset() { started_ = false; }
    double period() const { return period_.count(); }
    // A new rate starts counting afresh; the same rate again changes nothing.
    void setRate(double framesPerSecond) {
        const std::chrono::duration<double> period(
            1.0 / (framesPerSecond > 0.0 ? framesPerSecond : 60.0));
        if (period == period_) return;
        period_ = period;
        started_ = false;
    }

  private:
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> period_;
    Clock::time_point next_;
    bool started_ = false;
};

}  // namespace engine

#include "engine/render/quality/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(double fps) : period_(1.0 / (fps > 0.0 ? fps : 60.0)) {}

double FramePacer::wait() {
    const auto now = Clock::now();
    const auto step = std::chrono::duration_cast<Clock::duration>(period_);
    if (!started_) {
        started_ = true;
        next_ = now + step;
        return 0.0;
    }
    if (now >= next_ + step) {
        // More than a frame late (a load, a breakpoint): do not replay the missed slots.
        next_ = now + step;
        return 0.0;
    }
    if (now >= next_) {
        next_ += step;
        return 0.0;
    }
    std::this_thread::sleep_until(next_);
    const auto slept = Clock::now() - now;
    next_ += step;
    return std::chrono::duration<double>(slept).count();
}

}  // namespace engine

/*
 * Gathers frame times into a fixed window and adjusts the render scale each time the window fills.
 * addFrame() stores, decide() judges, and snap() keeps every resulting scale on a step within the
 * limits.
 */
#include "engine/render/quality/AutoRenderScale.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kLoadFrameMs = 250.0;
constexpr double kDownAt = 0.9;    // of the budget
constexpr double kFarOver = 1.5;   // of the budget: two steps down
constexpr double kUpBelow = 0.75;  // of the budget, for the frame costed at the next step up
constexpr int kGoodWindowsToRise = 3;

// For example 0.8 lies 2.4 steps above 0.5, which rounds to 2 and gives 0.75.
float snap(float s) {
    const float steps = std::round((s - AutoRenderScale::kMinScale) / AutoRenderScale::kStep);
    return std::clamp(AutoRenderScale::kMinScale + steps * AutoRenderScale::kStep,
                      AutoRenderScale::kMinScale, AutoRenderScale::kMaxScale);
}
}  // namespace

void AutoRenderScale::reset(float scale) {
    scale_ = snap(scale);
    count_ = 0;
    goodWindows_ = 0;
}

float AutoRenderScale::addFrame(double ms) {
    // Written as a negated test so that NaN is rejected along with negative times. A skipped frame
    // leaves the partly filled window as it is.
    if (!(ms >= 0.0) || ms > kLoadFrameMs) return scale_;
    window_[static_cast<size_t>(count_++)] = ms;
    if (count_ == kWindow) {
        decide();
        count_ = 0;
    }
    return scale_;
}

void AutoRenderScale::decide() {
    std::array<double, kWindow> sorted = window_;
    // With 20 frames this is index 18, the second slowest, so a single hitch is passed over but
    // two are not.
    const size_t slow = static_cast<size_t>(kWindow * 9 / 10);
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(slow), sorted.end());
    const double t = sorted[slow];
    if (t > budgetMs_ * kDownAt) {
        const float steps = t > budgetMs_ * kFarOver ? 2.0f : 1.0f;
        scale_ = snap(scale_ - steps * kStep);
        goodWindows_ = 0;
        return;
    }
    if (scale_ >= kMaxScale) return;
    const double grow = (scale_ + kStep) / scale_;
    // Pixels grow with the square of the scale. From 0.5 to 0.625 the factor is 1.25 squared,
    // 1.5625; with a 16.7 ms budget the limit is 12.5 ms, so the window must come in under 8 ms.
    if (t * grow * grow < budgetMs_ * kUpBelow) {
        if (++goodWindows_ >= kGoodWindowsToRise) {
            scale_ = snap(scale_ + kStep);
            goodWindows_ = 0;
        }
    } else {
        goodWindows_ = 0;
    }
}

}  // namespace engine

#pragma once
// Auto quality's controller: watches the time of whole frames and moves the 3D render scale in
// steps of 1/8 between 0.5 and 1.0 so the frames fit their budget (16.7 ms at 60 frames a second,
// 33.3 ms at 30). It decides once per window of frames, on the slow end of the window (its 90th
// percentile), so one hitch does not move it:
//  - down at once when that is over 90 % of the budget (two steps when far over);
//  - up only after three windows in a row in which the next step up, costed as if the whole
//    frame grew with its pixels (more than it does), would still stay under 75 % of the budget.
// The gap between the two is the hysteresis that stops it hunting between two steps. Frames
// longer than a quarter of a second (scene loads) say nothing about drawing and are left out.
#include <array>

namespace engine {

class AutoRenderScale {
  public:
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.0f;
    static constexpr float kStep = 0.125f;
    static constexpr int kWindow = 20;

    explicit AutoRenderScale(float startScale = kMaxScale) { reset(startScale); }

    void setBudgetMs(double ms) { budgetMs_ = ms > 0.0 ? ms : budgetMs_; }
    double budgetMs() const { return budgetMs_; }
    // Starts afresh at `scale` (clamped to a step), with an empty window.
    void reset(float scale);
    // One whole frame's time (ms, without the pacer's sleep), drawn at scale(). Returns the scale
    // for the next frame.
    float addFrame(double ms);
    float scale() const { return scale_; }

  private:
    void decide();

    double budgetMs_ = 1000.0 / 60.0;
    float scale_ = kMaxScale;
    std::array<double, kWindow> window_{};
    int count_ = 0;
    int goodWindows_ = 0;
};

}  // namespace engine

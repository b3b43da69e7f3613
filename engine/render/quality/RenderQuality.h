#pragma once
// The quality level the renderer draws at, and for Auto the scale its controller has chosen. The
// host sets the level from the stored setting and reports every frame's time; the renderer reads
// preset() each frame. Anything else (the look of tracks, the Settings screen) can ask level().
#include "engine/render/quality/AutoRenderScale.h"
#include "engine/render/quality/QualityLevel.h"

namespace engine {

class RenderQuality {
  public:
    // A change of level starts Auto afresh at full scale.
    void setLevel(QualityLevel level);
    QualityLevel level() const { return level_; }
    // The level's recipe, with Auto's current scale in renderScale.
    QualityPreset preset() const;
    float renderScale() const { return preset().renderScale; }

    // 1000 / the frame rate the game aims at (16.7 ms by default).
    void setFrameBudgetMs(double ms) { auto_.setBudgetMs(ms); }
    double frameBudgetMs() const { return auto_.budgetMs(); }
    // The time of a whole frame (ms, without the pacer's sleep); only Auto acts on it.
    void frameTime(double ms);

  private:
    QualityLevel level_ = QualityLevel::High;
    AutoRenderScale auto_;
};

}  // namespace engine
